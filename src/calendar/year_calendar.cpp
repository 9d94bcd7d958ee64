/*
 * Lays out the year calendar picture: where each day's digits go and their colour, plus the window
 * positions of the fixed month captions and day-name labels. Months sit in four columns and three
 * rows, with month m at column (m-1)%4 and row (m-1)/4.
 */
#include "calendar/year_calendar.h"

#include "calendar/calendar_navigation.h"

#include <array>

namespace {

constexpr Rgb Black{0, 0, 0};
constexpr Rgb Red{0xFF, 0, 0};
constexpr Rgb White{0xFF, 0xFF, 0xFF};

// Caption and day-name coordinates, indexed by the month's column and row.
constexpr std::array<int, 4> CaptionColumns = {22, 147, 271, 396};
constexpr std::array<int, 3> CaptionRows = {21, 136, 251};
constexpr std::array<int, 4> DayNameColumns = {3, 128, 253, 378};
constexpr std::array<int, 7> DayNameRows = {36, 49, 61, 73, 85, 97, 109};
// Day names of the second and third month rows sit 116 pixels below the first row's.
constexpr int DayNameRowStep = 116;

bool ValidMonth(int month)
{
    return month >= 1 && month <= 12;
}

} // namespace

std::vector<YearCalendarDay> LayYearCalendar(int year, const CalendarDate& today)
{
    std::vector<YearCalendarDay> days;
    if (!CalendarYearInRange(year))
        return days;
    days.reserve(366);
    // The weekday carries on from month to month: months are drawn in order.
    int weekday = DayOfWeek({year, 1, 1}) - 1; // 0 = Sunday
    for (int month = 1; month <= 12; ++month) {
        const int row = (month - 1) / 4;
        const int column = (month - 1) % 4;
        int week = 0;
        const int length = DaysInMonth(year, month);
        for (int d = 1; d <= length; ++d) {
            // Example: the 5th in week 1 on weekday 3 of April (column 3, row 0) gives X = 375 +
            // 17 + 3 = 395 and Y = 0 + 36 = 36; single-digit days move 3 pixels right.
            YearCalendarDay day{month, d, 125 * column + 17 * week + (d < 10 ? 3 : 0),
                                115 * row + 12 * weekday, weekday == 0 ? Red : Black, false};
            if (today == CalendarDate{year, month, d}) {
                day.Color = White;
                day.TodayBox = true;
            }
            days.push_back(day);
            // After Saturday the next day opens a new week column. week restarts for each month,
            // but weekday carries on.
            if (++weekday == 7) {
                weekday = 0;
                ++week;
            }
        }
    }
    return days;
}

LabelPlace YearMonthCaptionPlace(int month)
{
    if (!ValidMonth(month))
        return {};
    // Example: month 6 is column 1, row 1, which gives (147, 136).
    return {CaptionColumns[(month - 1) % 4], CaptionRows[(month - 1) / 4]};
}

LabelPlace YearDayNamePlace(int month, int dayOfWeek)
{
    if (!ValidMonth(month) || dayOfWeek < 1 || dayOfWeek > 7)
        return {};
    // Example: month 5 with Monday (2) is column 0, row 1, which gives (3, 49 + 116) = (3, 165).
    return {DayNameColumns[(month - 1) % 4], DayNameRows[dayOfWeek - 1] + DayNameRowStep * ((month - 1) / 4)};
}
