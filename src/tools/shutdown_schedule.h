#pragma once

#include "editors/editor_problem.h"

#include <string>

// What the scheduled shutdown does; the numbers are the items of the action
// list and stay the same in every language.
namespace ShutdownActions {
inline constexpr int None = 0;
inline constexpr int ShutDown = 1;
inline constexpr int Reboot = 2;
inline constexpr int LogOff = 3;
} // namespace ShutdownActions

// The schedule, kept in memory only: a new run starts without one.
struct ShutdownSchedule {
    int Action = ShutdownActions::None; // None: no schedule
    int Hour = 0;                       // the time the user entered
    int Minute = 0;
    int CountdownHour = 0; // the minute the countdown starts: one before it
    int CountdownMinute = 0;

    bool operator==(const ShutdownSchedule&) const = default;
};

// The schedule for an action at hour:minute. The countdown runs the minute
// before, so 00:00 counts down from 23:59 of the day before.
ShutdownSchedule ScheduleShutdown(int action, int hour, int minute);

// Whether the countdown opens at this minute: an action is armed and the
// minute is its countdown minute.
bool CountdownDue(const ShutdownSchedule& schedule, int hour, int minute);

// The check of the two time boxes before "Ok" and "Do Now". Each box is
// checked on its own: an hour above 23, a minute above 59, a box left empty
// or holding anything but a number each give the time message (entry 107)
// with the focus on that box.
struct ShutdownTimeCheck {
    EditorProblems Problems;
    int Hour = 0;   // valid when Passed()
    int Minute = 0;

    bool Passed() const { return Problems.empty(); }
};
ShutdownTimeCheck CheckShutdownTime(const std::string& hours, const std::string& minutes);
