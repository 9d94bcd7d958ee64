/*
 * Holds the plain decisions for the world holidays window: whether a tick's offer opens it and
 * which action the tray command takes. It also stores today's date in the settings so the
 * automatic offer is not repeated.
 */
#include "tools/holiday_showing.h"

bool ShowWorldHolidaysAtTick(bool offered, int holidayCount, bool windowVisible)
{
    return offered && holidayCount > 0 && !windowVisible;
}

TodayHolidaysAction TodayHolidaysCommand(int holidayCount, bool windowVisible, bool informationBoxShown)
{
    // Entries decide first; with none, an Information box that is already up keeps a second report
    // from appearing.
    if (holidayCount > 0)
        return windowVisible ? TodayHolidaysAction::BringToFront : TodayHolidaysAction::ShowWindow;
    return informationBoxShown ? TodayHolidaysAction::Nothing : TodayHolidaysAction::ReportNoHolidays;
}

void MarkWorldHolidaysShown(AppSettings& settings, const ClockReading& today)
{
    settings.BirthdayCheckMonth = today.Month;
    settings.BirthdayCheckDay = today.Day;
}
