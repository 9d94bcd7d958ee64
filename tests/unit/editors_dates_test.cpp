/*
 * Tests the calendar helpers: DayOfWeek numbers the weekdays from Sunday as 1 to Saturday as 7 and
 * gives 0 for any date that does not exist, while the picker helpers turn a stored date into the
 * nearest one the date picker can show and decide which date to store back when the user has or
 * has not picked another.
 */
#include "editors/calendar_date.h"
#include "editors/picker_date.h"

#include <gtest/gtest.h>

namespace {

TEST(CalendarDates, WeekdayOfExistingDatesOnly)
{
    struct Case {
        CalendarDate date;
        int dayOfWeek;
    };
    const Case cases[] = {
        {{2026, 3, 14}, 7}, // Saturday
        {{2026, 3, 15}, 1}, // Sunday
        {{2024, 2, 29}, 5}, // Thursday
        {{1900, 3, 1}, 5},  // 1900 was no leap year
        {{2026, 2, 29}, 0},
        {{2027, 4, 31}, 0},
        {{2026, 13, 1}, 0},
        {{2026, 0, 1}, 0},
        {{2026, 1, 0}, 0},
        {{99999, 1, 1}, 0},
    };
    // The zero cases cover a missing leap day, a 31st of a 30-day month, months 13 and 0, day 0
    // and a year beyond four digits.
    for (const Case& c : cases)
        EXPECT_EQ(DayOfWeek(c.date), c.dayOfWeek) << c.date.Year << "-" << c.date.Month << "-" << c.date.Day;
}

TEST(PickerDates, ExistingDatesShowAsTheyAre)
{
    EXPECT_EQ(PickerDateFor({2026, 3, 14}), (CalendarDate{2026, 3, 14}));
    EXPECT_EQ(PickerDateFor({2024, 2, 29}), (CalendarDate{2024, 2, 29}));
}

TEST(PickerDates, OtherDatesShowTheNearestDayThePickerHas)
{
    EXPECT_EQ(PickerDateFor({2027, 4, 31}), (CalendarDate{2027, 4, 30}));
    EXPECT_EQ(PickerDateFor({2026, 2, 29}), (CalendarDate{2026, 2, 28}));
    // Each field is clamped on its own: month 13 becomes 12 and day 0 becomes 1.
    EXPECT_EQ(PickerDateFor({2026, 13, 0}), (CalendarDate{2026, 12, 1}));
    EXPECT_EQ(PickerDateFor({0, 1, 1}), (CalendarDate{PickerFirstYear, 1, 1}));
    // With BirthdayPickerLastYear as the upper bound, 9999 is clamped to 9998.
    EXPECT_EQ(PickerDateFor({9999, 1, 1}, BirthdayPickerLastYear), (CalendarDate{9998, 1, 1}));
}

TEST(PickerDates, HolidaysShowInTheCurrentYearAndLeapDayInALeapYear)
{
    EXPECT_EQ(PickerDateForHoliday(12, 25, 2026), (CalendarDate{2026, 12, 25}));
    EXPECT_EQ(PickerDateForHoliday(2, 29, 2028), (CalendarDate{2028, 2, 29}));
    // A year without 29 February falls back to the nearest earlier leap year: 2026 to 2024, and
    // 2100, no leap year, to 2096.
    EXPECT_EQ(PickerDateForHoliday(2, 29, 2026), (CalendarDate{2024, 2, 29}));
    EXPECT_EQ(PickerDateForHoliday(2, 29, 2100), (CalendarDate{2096, 2, 29}));
}

TEST(PickerDates, TheStoredDateStaysUntilTheUserPicksAnother)
{
    const CalendarDate stored{2027, 4, 31};
    const CalendarDate shown{2027, 4, 30};
    // An unchanged picker keeps the stored day even though it does not exist; a new pick replaces
    // it.
    EXPECT_EQ(DateToStore(stored, shown, shown), stored);
    EXPECT_EQ(DateToStore(stored, shown, CalendarDate{2027, 5, 2}), (CalendarDate{2027, 5, 2}));
}

} // namespace
