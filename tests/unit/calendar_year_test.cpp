/*
 * Tests the year calendar and the shared navigation helpers. LayYearCalendar returns one entry per
 * day of a year in the range 1 to 9999, each with month, day, pixel position, colour and a today
 * flag. Months are laid out as three rows of four grids, 125 pixels apart across and 115 down.
 * Within a grid, weeks run down the columns and the weekday, Sunday first, sets Y in 12-pixel
 * steps. Sundays are red, other days black, and today is white in a box. The navigation functions
 * step years and months while clamping to 1..9999, and also produce the padded year text and
 * window captions.
 */
#include "calendar/calendar_navigation.h"
#include "calendar/year_calendar.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

const LanguageTable English = LanguageTable::BuiltInEnglish();

constexpr Rgb Black{0, 0, 0};
constexpr Rgb Red{0xFF, 0, 0};
constexpr Rgb White{0xFF, 0xFF, 0xFF};
constexpr CalendarDate SomeOtherDay{1990, 6, 1};

// Returns an empty day after recording the failure so the test can continue.
YearCalendarDay Find(const std::vector<YearCalendarDay>& days, int month, int day)
{
    const auto it = std::find_if(days.begin(), days.end(),
                                 [&](const YearCalendarDay& d) { return d.Month == month && d.Day == day; });
    if (it == days.end()) {
        ADD_FAILURE() << month << "/" << day << " not drawn";
        return {};
    }
    return *it;
}

TEST(CalendarYear, WeeksRunDownTheColumnsAndWeekdaysCarryOn)
{
    // 2006 starts on a Sunday.
    const std::vector<YearCalendarDay> days = LayYearCalendar(2006, SomeOtherDay);
    ASSERT_EQ(days.size(), 365u);
    EXPECT_EQ(days.front(), (YearCalendarDay{1, 1, 3, 0, Red, false})) << "top of the first column";
    // Monday is one 12-pixel line below Sunday.
    EXPECT_EQ(Find(days, 1, 2), (YearCalendarDay{1, 2, 3, 12, Black, false}));
    EXPECT_EQ(Find(days, 1, 8), (YearCalendarDay{1, 8, 17 + 3, 0, Red, false}));
    EXPECT_EQ(Find(days, 1, 31), (YearCalendarDay{1, 31, 17 * 4, 24, Black, false}));
    // 1 February 2006 is a Wednesday: second grid, first column, fourth line.
    EXPECT_EQ(Find(days, 2, 1), (YearCalendarDay{2, 1, 125 + 3, 36, Black, false}));
    // May opens the second row of grids, September the third; 1 December 2006 is a Friday.
    EXPECT_EQ(Find(days, 5, 1), (YearCalendarDay{5, 1, 3, 115 + 12, Black, false}));
    EXPECT_EQ(Find(days, 12, 1), (YearCalendarDay{12, 1, 375 + 3, 230 + 60, Black, false}));
    EXPECT_EQ(days.back(), (YearCalendarDay{12, 31, 375 + 17 * 5, 230, Red, false}));

    for (const YearCalendarDay& d : days) {
        // Every day leaves room for a 14 by 12 glyph inside the picture.
        EXPECT_LT(d.X + 14, YearPictureWidth) << d.Month << "/" << d.Day;
        EXPECT_LT(d.Y + 12, YearPictureHeight) << d.Month << "/" << d.Day;
    }
}

TEST(CalendarYear, TodayOnlyInItsOwnYear)
{
    const CalendarDate today{2026, 3, 15}; // a Sunday
    const std::vector<YearCalendarDay> days = LayYearCalendar(2026, today);
    // Exactly one day in today's year carries the box.
    EXPECT_EQ(std::count_if(days.begin(), days.end(), [](const YearCalendarDay& d) { return d.TodayBox; }), 1);
    const YearCalendarDay t = Find(days, 3, 15);
    EXPECT_TRUE(t.TodayBox);
    EXPECT_EQ(t.Color, White) << "white on navy, over the Sunday red";

    for (const int year : {2025, 2027}) {
        const std::vector<YearCalendarDay> other = LayYearCalendar(year, today);
        EXPECT_TRUE(std::none_of(other.begin(), other.end(), [](const YearCalendarDay& d) { return d.TodayBox; }))
            << year;
    }
}

TEST(CalendarYear, LeapYearsAndTheEndsOfTheRange)
{
    struct Case {
        int year;
        size_t days;
        int firstWeekdayY; // 12 x weekday of 1 January, Sunday 0
    };
    // 2000 starts on a Saturday (6 × 12 = 72) and 9999 on a Friday (60); 1900 is not a leap year.
    const Case cases[] = {{2024, 366, 12}, {1900, 365, 12}, {2000, 366, 72}, {1, 365, 12}, {9999, 365, 60}};
    for (const Case& k : cases) {
        const std::vector<YearCalendarDay> days = LayYearCalendar(k.year, SomeOtherDay);
        ASSERT_EQ(days.size(), k.days) << k.year;
        EXPECT_EQ(days.front().Y, k.firstWeekdayY) << k.year;
        EXPECT_EQ(days.back().Month, 12);
        EXPECT_EQ(days.back().Day, 31);
    }
    // Years outside 1..9999 produce no days at all.
    EXPECT_TRUE(LayYearCalendar(0, SomeOtherDay).empty());
    EXPECT_TRUE(LayYearCalendar(10000, SomeOtherDay).empty());
    EXPECT_TRUE(LayYearCalendar(-5, SomeOtherDay).empty());
}

TEST(CalendarYear, FixedLabelPlaces)
{
    // Captions and day names sit at fixed places per month.
    EXPECT_EQ(YearMonthCaptionPlace(1), (LabelPlace{22, 21}));
    EXPECT_EQ(YearMonthCaptionPlace(7), (LabelPlace{271, 136}));
    EXPECT_EQ(YearMonthCaptionPlace(12), (LabelPlace{396, 251}));
    EXPECT_EQ(YearDayNamePlace(1, 1), (LabelPlace{3, 36}));
    EXPECT_EQ(YearDayNamePlace(6, 2), (LabelPlace{128, 49 + 116}));
    EXPECT_EQ(YearDayNamePlace(12, 7), (LabelPlace{378, 109 + 232}));
    // An out-of-range month or weekday returns a default place.
    EXPECT_EQ(YearMonthCaptionPlace(13), LabelPlace{});
    EXPECT_EQ(YearDayNamePlace(1, 0), LabelPlace{});
}

TEST(CalendarNavigation, YearStepsStopAtTheEndsOfTheRange)
{
    const std::tuple<int, int, int> cases[] = {
        {2026, -1, 2025}, {2026, 1, 2027}, {1, -1, 1}, {2, -1, 1}, {9999, 1, 9999}, {9998, 1, 9999}};
    for (const auto& [year, delta, next] : cases)
        EXPECT_EQ(StepCalendarYear(year, delta), next) << year << " " << delta;
}

TEST(CalendarNavigation, MonthStepsCrossYearsWithinTheRange)
{
    struct Case {
        CalendarMonth shown;
        int delta;
        CalendarMonth next;
    };
    const Case cases[] = {
        {{2006, 1}, -1, {2005, 12}}, {{2006, 12}, 1, {2007, 1}}, {{2026, 3}, 1, {2026, 4}},
        {{2026, 3}, -1, {2026, 2}},  {{1, 1}, -1, {1, 1}},      {{9999, 12}, 1, {9999, 12}},
        {{1, 2}, -1, {1, 1}},        {{9999, 11}, 1, {9999, 12}},
    };
    for (const Case& k : cases)
        EXPECT_EQ(StepCalendarMonth(k.shown, k.delta), k.next) << k.shown.Year << "-" << k.shown.Month;

    EXPECT_EQ(StepCalendarMonthYear({2026, 3}, -1), (CalendarMonth{2025, 3}));
    // Stepping a whole year keeps the month and is clamped the same way.
    EXPECT_EQ(StepCalendarMonthYear({9999, 3}, 1), (CalendarMonth{9999, 3}));
}

TEST(CalendarNavigation, YearTextAndCaptions)
{
    // Years are zero-padded to four digits, in captions too.
    EXPECT_EQ(CalendarYearText(1), "0001");
    EXPECT_EQ(CalendarYearText(987), "0987");
    EXPECT_EQ(CalendarYearText(2026), "2026");
    EXPECT_EQ(YearCalendarCaption(English, 2026), "Calendar 2026");
    EXPECT_EQ(YearCalendarCaption(English, 5), "Calendar 0005");
    EXPECT_EQ(MonthCalendarCaption(English, {2026, 3}), "Calendar: March 2026");
}

} // namespace
