/*
 * Builds a shutdown schedule whose countdown minute is one before the chosen time, and tests
 * whether a clock minute is that countdown minute. It also checks the texts of the two time boxes.
 */
#include "tools/shutdown_schedule.h"

#include "editors/time_boxes.h"
#include "editors/title_time_checks.h"

ShutdownSchedule ScheduleShutdown(int action, int hour, int minute)
{
    // The countdown minute starts as minute - 1, so 14:30 gives 14:29.
    ShutdownSchedule schedule{action, hour, minute, hour, minute - 1};
    // At minute 0 the countdown moves back an hour. 14:00 gives 13:59, and 00:00 gives -1:59,
    // which the next step wraps to 23:59.
    if (minute <= 0) {
        schedule.CountdownHour = hour - 1;
        schedule.CountdownMinute = 59;
    }
    if (schedule.CountdownHour < 0)
        schedule.CountdownHour = 23;
    return schedule;
}

bool CountdownDue(const ShutdownSchedule& schedule, int hour, int minute)
{
    return schedule.Action != ShutdownActions::None && hour == schedule.CountdownHour
        && minute == schedule.CountdownMinute;
}

namespace {

// false, with the time message, when text is no number from 0 to last.
bool CheckBox(const std::string& text, int last, const char* control, int& value, ShutdownTimeCheck& check)
{
    std::string error;
    if (ParseTimeBox(text, value, error) && value >= 0 && value <= last)
        return true;
    check.Problems.push_back({TimeOutOfRangeEntry, {}, control});
    return false;
}

} // namespace

ShutdownTimeCheck CheckShutdownTime(const std::string& hours, const std::string& minutes)
{
    ShutdownTimeCheck check;
    // Both boxes are always checked, so a bad hour and a bad minute give two problems, each naming
    // its own control for the focus.
    CheckBox(hours, 23, EditorControl::Hours, check.Hour, check);
    CheckBox(minutes, 59, EditorControl::Minutes, check.Minute, check);
    return check;
}
