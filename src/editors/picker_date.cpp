/*
 * Maps stored dates to dates the picker can show and back. A stored date is clamped into range for
 * showing, a holiday gets a real year (a leap year for 29 February), and DateToStore keeps the
 * stored date unless the picked date differs from the one shown.
 */
#include "editors/picker_date.h"

#include <algorithm>

CalendarDate PickerDateFor(const CalendarDate& stored, int lastYear)
{
    CalendarDate shown;
    shown.Year = std::clamp(stored.Year, PickerFirstYear, lastYear);
    shown.Month = std::clamp(stored.Month, 1, 12);
    // The day is clamped last, against the already clamped year and month: 31 April 2026 shows as
    // 30 April 2026.
    shown.Day = std::clamp(stored.Day, 1, DaysInMonth(shown.Year, shown.Month));
    return shown;
}

CalendarDate PickerDateForHoliday(int month, int day, int currentYear)
{
    int year = std::clamp(currentYear, PickerFirstYear, BirthdayPickerLastYear);
    if (month == 2 && day == 29) {
        // 29 February in 2026 steps back to 2024, the nearest leap year at or before the clamped
        // year.
        while (!IsLeapYear(year))
            --year;
    }
    return PickerDateFor(CalendarDate{year, month, day}, BirthdayPickerLastYear);
}

CalendarDate DateToStore(const CalendarDate& stored, const CalendarDate& shown, const CalendarDate& picked)
{
    // An unchanged picker means the user picked nothing, so a stored date the picker could not
    // show (31 April) is saved as it was.
    return picked == shown ? stored : picked;
}
