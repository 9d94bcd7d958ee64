/*
 * Gregorian calendar arithmetic on CalendarDate. A date that does not exist is reported as such
 * and never moved.
 */
#include "editors/calendar_date.h"

#include <chrono>

bool IsLeapYear(int year)
{
    // Example: 1900 is not a leap year, but 2000 is.
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DaysInMonth(int year, int month)
{
    static constexpr int Days[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12)
        return 0;
    // The month is range-checked first, so Days is indexed only with 0..11.
    return month == 2 && IsLeapYear(year) ? 29 : Days[month - 1];
}

bool DateExists(const CalendarDate& date)
{
    // A month outside 1..12 has 0 days, so such a date never exists.
    return date.Day >= 1 && date.Day <= DaysInMonth(date.Year, date.Month);
}

int DayOfWeek(const CalendarDate& date)
{
    // std::chrono::year holds -32767..32767; a year past that has no weekday we show.
    if (!DateExists(date) || date.Year < -32767 || date.Year > 32767)
        return 0;
    using namespace std::chrono;
    const sys_days day = std::chrono::year{date.Year} / std::chrono::month{unsigned(date.Month)}
                       / std::chrono::day{unsigned(date.Day)};
    // c_encoding gives 0 for Sunday, so the result runs 1..7.
    return int(weekday{day}.c_encoding()) + 1;
}
