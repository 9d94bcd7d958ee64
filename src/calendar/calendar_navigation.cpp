/*
 * Steps the calendars' year and month and builds their captions, keeping every result within years
 * 1 to 9999. Steps are computed in long long, so a year plus a delta cannot overflow int. A result
 * out of range returns the input unchanged rather than a clamped value.
 */
#include "calendar/calendar_navigation.h"

#include "settings/language_captions.h"

#include <cstdio>

namespace {

constexpr int CalendarWord = 212;

} // namespace

bool CalendarYearInRange(int year)
{
    return year >= FirstCalendarYear && year <= LastCalendarYear;
}

int StepCalendarYear(int year, int delta)
{
    const long long next = static_cast<long long>(year) + delta;
    return next >= FirstCalendarYear && next <= LastCalendarYear ? int(next) : year;
}

CalendarMonth StepCalendarMonth(CalendarMonth shown, int delta)
{
    // Months counted from January of year 0, so the step crosses years by itself.
    const long long index = static_cast<long long>(shown.Year) * 12 + (shown.Month - 1) + delta;
    // Floor division, so negative indices still give the right year: index -1 gives (-12)/12 = -1
    // and month -1 + 12 + 1 = 12. January of year 1 stepped back gives index 11, year 0, so it is
    // refused.
    const long long year = index >= 0 ? index / 12 : (index - 11) / 12;
    if (year < FirstCalendarYear || year > LastCalendarYear)
        return shown;
    return {int(year), int(index - year * 12) + 1};
}

CalendarMonth StepCalendarMonthYear(CalendarMonth shown, int delta)
{
    return {StepCalendarYear(shown.Year, delta), shown.Month};
}

std::string CalendarYearText(int year)
{
    char text[16];
    // 987 gives "0987"; 16 bytes are enough for any int, sign included.
    std::snprintf(text, sizeof text, "%04d", year);
    return text;
}

std::string YearCalendarCaption(const LanguageTable& table, int year)
{
    return table.Entry(CalendarWord) + " " + CalendarYearText(year);
}

std::string MonthCalendarCaption(const LanguageTable& table, CalendarMonth shown)
{
    return table.Entry(CalendarWord) + ": " + MonthName(table, shown.Month) + " "
         + CalendarYearText(shown.Year);
}
