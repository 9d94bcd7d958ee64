#pragma once

#include "editors/editor_problem.h"

#include <string>

// The checks the remind and daily editors share, each independent of the
// others: a title, an hour 0..23 and a minute 0..59. An hour or minute text
// that is no number ends the checking there (nothing after it is checked).
struct TitleTimeCheck {
    EditorProblems Problems;
    bool Stopped = false; // a time text did not convert
    int Hour = 0;         // valid when no problem names its box
    int Minute = 0;
};

// title is already cleaned (control characters to spaces, trimmed).
TitleTimeCheck CheckTitleAndTime(const std::string& title, const std::string& hours,
                                 const std::string& minutes);

// The entry of the message for a time out of range.
inline constexpr int TimeOutOfRangeEntry = 107;
inline constexpr int TitleEmptyEntry = 106;
