#pragma once

#include "settings/language_table.h"

#include <string>

// The texts of the countdown window and the messages, chosen by the
// action (ShutdownActions). All are empty for no action.
struct ShutdownTexts {
    std::string Caption;    // the countdown window's caption
    std::string Sentence;   // under the seconds: "to ShutDown the computer!"
    std::string InProgress; // while the request goes out, with "..."
    std::string Failure;    // the message when the request was refused
};

ShutdownTexts ShutdownTextsFor(int action, const LanguageTable& table);

// The entries the texts come from, by action 1..3; -1 for others.
int ShutdownCaptionEntry(int action);
int ShutdownSentenceEntry(int action);
int ShutdownInProgressEntry(int action);
int ShutdownFailureEntry(int action);

// Fixed entries of the two shutdown windows.
inline constexpr int ShutdownWindowCaptionEntry = 197;
inline constexpr int ShutdownActionGroupEntry = 200;
inline constexpr int ShutdownDoNowEntry = 204;
inline constexpr int ShutdownSecondsEntry = 208;
