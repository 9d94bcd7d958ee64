/*
 * Tests LayDesktopCalendar, which turns settings, a language table and today's date into the
 * desktop calendar window. The result holds visibility, window size, font, background colour and a
 * list of placed texts: an optional title, seven optional day names, then one text per day of the
 * month. Positions scale with the font size s. The title sits at y 0, day names at 2s, and the
 * first week at 4s with rows 2s apart. Day columns are 5s/2 wide, and one-digit days shift right
 * by s/3. Today's number takes the today colour.
 */
#include "calendar/desktop_calendar.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>

namespace {

const LanguageTable English = LanguageTable::BuiltInEnglish();

constexpr Rgb Black{0, 0, 0};
constexpr Rgb Silver{0xC0, 0xC0, 0xC0};
constexpr Rgb White{0xFF, 0xFF, 0xFF};
constexpr Rgb Red{0xFF, 0, 0};

// Font size 20 and the default colours: title white, day names and days silver, today white.
AppSettings Defaults()
{
    // Every test starts from these first-start settings and changes only the fields it checks.
    return FirstStartSettings("/opt/chimewell/", 12, 0);
}

// The drawn day number d, or a failure when it is missing.
DesktopText DayText(const DesktopCalendar& calendar, int d)
{
    const auto it = std::find_if(calendar.Texts.begin(), calendar.Texts.end(),
                                 [d](const DesktopText& t) { return t.Text == std::to_string(d); });
    // Returning an empty text after recording the failure lets the remaining expectations of the
    // test still run.
    if (it == calendar.Texts.end()) {
        ADD_FAILURE() << "day " << d << " not drawn";
        return {};
    }
    return *it;
}

TEST(CalendarDesktop, DefaultLookOfMarch2026)
{
    // 1 March 2026 is a Sunday.
    const DesktopCalendar c = LayDesktopCalendar(Defaults(), English, {2026, 3, 15});
    EXPECT_TRUE(c.Visible);
    EXPECT_FALSE(c.StayOnTop);
    EXPECT_EQ(c.WindowWidth, DesktopWindowWidth);
    EXPECT_EQ(c.WindowHeight, DesktopWindowHeight);
    EXPECT_EQ(c.Font, (DesktopFont{"Arial", 20, false, false}));
    // Silver C0C0C0 with blue raised by one gives C0C0C1, so no drawn text shares the transparent
    // background.
    EXPECT_EQ(c.Background, (Rgb{0xC0, 0xC0, 0xC1})) << "the day colour with blue one step on";

    // Texts are one title, seven day names and the 31 days of March.
    ASSERT_EQ(c.Texts.size(), 1u + 7u + 31u);
    // With both month and year shown, x is (17 minus the letters of the month name) times s times
    // 3/8: MARCH gives 12 × 20 × 3 / 8 = 90.
    EXPECT_EQ(c.Texts[0], (DesktopText{"MARCH, 2026", (17 - 5) * 20 * 3 / 8, 0, White}));
    const int dayNameX[7] = {0, 44, 100, 144, 200, 250, 300};
    const char* dayNames[7] = {"Su", "Mo", "Tu", "We", "Th", "Fr", "Sa"};
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(c.Texts[1 + i], (DesktopText{dayNames[i], dayNameX[i], 40, Silver})) << i;

    // Sunday is column 0, so x is 0 + 20 / 3 = 6, and the first week's y is 4s = 80.
    EXPECT_EQ(DayText(c, 1), (DesktopText{"1", 6, 80, Silver})) << "one digit moves right by s / 3";
    EXPECT_EQ(DayText(c, 7), (DesktopText{"7", 306, 80, Silver}));
    // The 10th is a Tuesday (column 2, x 2 × 50 = 100) in the second week row, y 80 + 40 = 120.
    // Two digits get no shift.
    EXPECT_EQ(DayText(c, 10), (DesktopText{"10", 100, 120, Silver}));
    EXPECT_EQ(DayText(c, 15), (DesktopText{"15", 0, 160, White})) << "today";
    EXPECT_EQ(DayText(c, 31), (DesktopText{"31", 100, 240, Silver}));
}

TEST(CalendarDesktop, MonthStartingOnSaturday)
{
    // 1 August 2026 is a Saturday: day 1 in the last column, day 2 one row lower at the left.
    const DesktopCalendar c = LayDesktopCalendar(Defaults(), English, {2026, 8, 3});
    const int s = 20;
    // Saturday is column 6: 6 × 5s / 2 = 15s, plus the one-digit shift s / 3.
    EXPECT_EQ(DayText(c, 1), (DesktopText{"1", (s * 30) / 2 + s / 3, 4 * s, Silver}));
    EXPECT_EQ(DayText(c, 2), (DesktopText{"2", s / 3, 6 * s, Silver}));
    // The 31st is a Monday in week row 5: y = 4s + 5 × 2s = 14s.
    EXPECT_EQ(DayText(c, 31), (DesktopText{"31", (s * 1 * 5) / 2, 7 * s * 2, Silver})) << "sixth week row";
}

TEST(CalendarDesktop, TitleVariantsAndDayNamesOff)
{
    struct Case {
        bool month, year, daysOfWeek;
        std::string title; // empty: no title
        int titleX;
        int firstDayY;
        size_t texts;
    };
    const int s = 20;
    const Case cases[] = {
        {true, true, true, "MARCH, 2026", 90, 4 * s, 39},
        {true, false, true, "MARCH", (22 - 5) * s * 3 / 8, 4 * s, 39}, // 127.5 truncated
        {false, true, true, "2026", (s * 54) / 8, 4 * s, 39},
        {false, false, true, "", 0, 4 * s, 38},
        {true, true, false, "MARCH, 2026", 90, 2 * s, 32},
        {false, false, false, "", 0, 2 * s, 31},
    };
    for (const Case& k : cases) {
        AppSettings settings = Defaults();
        settings.ShowMonth = k.month;
        settings.ShowYear = k.year;
        settings.ShowDaysOfWeek = k.daysOfWeek;
        const DesktopCalendar c = LayDesktopCalendar(settings, English, {2026, 3, 15});
        SCOPED_TRACE(::testing::Message() << k.month << k.year << k.daysOfWeek);
        ASSERT_EQ(c.Texts.size(), k.texts);
        if (k.title.empty()) {
            // Without a title, the first text is a day name or a day, never something at y 0.
            EXPECT_NE(c.Texts[0].Y, 0) << "nothing drawn in the title row";
        } else {
            EXPECT_EQ(c.Texts[0], (DesktopText{k.title, k.titleX, 0, White}));
        }
        // Hiding the title keeps the rows where they are, while hiding the day names moves the
        // days up by 2s.
        EXPECT_EQ(DayText(c, 1).Y, k.firstDayY);
        // The 31st of March 2026 is a Tuesday in week row 4, 8s below the first row.
        EXPECT_EQ(c.Texts.back(), (DesktopText{"31", 100, k.firstDayY + 4 * 2 * s, Silver}));
    }
}

TEST(CalendarDesktop, TitleCentringCountsCharactersNotBytes)
{
    LanguageTable table = English;
    // Entry 18 supplies the March name used in the title; Cyrillic letters take two bytes each in
    // UTF-8.
    table.SetEntry(18, "МАРТ"); // four letters, eight bytes
    const DesktopCalendar c = LayDesktopCalendar(Defaults(), table, {2026, 3, 15});
    EXPECT_EQ(c.Texts[0].Text, "МАРТ, 2026");
    // Four letters, not eight bytes: (17 − 4) × 20 × 3 / 8 = 97.
    EXPECT_EQ(c.Texts[0].X, (17 - 4) * 20 * 3 / 8);

    table.SetEntry(18, std::string(30, 'M'));
    // (17 − 30) would give a negative x, which is clamped to 0.
    EXPECT_EQ(LayDesktopCalendar(Defaults(), table, {2026, 3, 15}).Texts[0].X, 0)
        << "a name too long to centre starts at the left edge, not outside the picture";
}

TEST(CalendarDesktop, HiddenCalendarDrawsNothing)
{
    AppSettings settings = Defaults();
    settings.ShowCalendar = false;
    settings.CalendarStayOnTop = true;
    const DesktopCalendar c = LayDesktopCalendar(settings, English, {2026, 3, 15});
    EXPECT_FALSE(c.Visible);
    EXPECT_TRUE(c.StayOnTop);
    EXPECT_EQ(c.WindowWidth, 0);
    EXPECT_EQ(c.WindowHeight, 0);
    // A hidden calendar keeps its stay-on-top setting but gets a zero-size window and no texts.
    EXPECT_TRUE(c.Texts.empty());
}

TEST(CalendarDesktop, FontStyleAndSizeFollowTheSettings)
{
    AppSettings settings = Defaults();
    settings.CalendarFontName = "DejaVu Sans";
    settings.CalendarFontSize = 9;
    settings.CalendarBold = true;
    settings.CalendarItalic = true;
    settings.CalendarStayOnTop = true;
    const DesktopCalendar c = LayDesktopCalendar(settings, English, {2026, 8, 3});
    EXPECT_EQ(c.Font, (DesktopFont{"DejaVu Sans", 9, true, true}));
    EXPECT_TRUE(c.StayOnTop);
    // With s 9: (9 × 30) / 2 = 135 plus 9 / 3 = 3, and y = 4 × 9 = 36.
    EXPECT_EQ(DayText(c, 1), (DesktopText{"1", (9 * 30) / 2 + 3, 36, Silver}));
}

TEST(CalendarDesktop, HandEditedFontSizeIsBroughtIntoRange)
{
    const std::pair<int, int> cases[] = {{0, 1}, {-20, 1}, {1, 1}, {100, 100}, {101, 100}, {INT_MAX, 100}};
    for (const auto& [stored, used] : cases) {
        AppSettings settings = Defaults();
        settings.CalendarFontSize = stored;
        const DesktopCalendar c = LayDesktopCalendar(settings, English, {2026, 8, 3});
        EXPECT_EQ(c.Font.PointSize, used) << stored;
        // The 2nd of August 2026 is in the second week row, 4s + 2s = 6s, so the row spacing
        // follows the clamped size.
        EXPECT_EQ(DayText(c, 2).Y, 6 * used) << stored;
    }
}

TEST(CalendarDesktop, BackgroundNeverEqualsADrawnColour)
{
    struct Case {
        int daysOfMonth, monthYear, today;
        Rgb background;
    };
    const Case cases[] = {
        {8, 15, 15, {0xC0, 0xC0, 0xC1}},
        {12, 15, 15, {0x00, 0x00, 0x00}}, // blue 255 wraps to 0
        {15, 15, 9, {0xFF, 0xFF, 0x00}},
        // Wrapping would give the title's black, or today's yellow: blue steps on.
        {12, 0, 15, {0x00, 0x00, 0x01}},
        {15, 15, 11, {0xFF, 0xFF, 0x01}},
    };
    for (const Case& k : cases) {
        AppSettings settings = Defaults();
        settings.DaysOfMonthColor = k.daysOfMonth;
        settings.DaysOfWeekColor = k.daysOfMonth;
        settings.MonthYearColor = k.monthYear;
        settings.TodayColor = k.today;
        const DesktopCalendar c = LayDesktopCalendar(settings, English, {2026, 3, 15});
        EXPECT_EQ(c.Background, k.background) << k.daysOfMonth << " " << k.monthYear << " " << k.today;
        for (const DesktopText& t : c.Texts)
            EXPECT_NE(t.Color, c.Background) << t.Text;
    }
}

TEST(CalendarDesktop, ColourIndexOutsideThePaletteDrawsTheDefaultColour)
{
    AppSettings settings = Defaults();
    settings.MonthYearColor = 16;
    settings.DaysOfWeekColor = -1;
    settings.DaysOfMonthColor = 1000;
    settings.TodayColor = 9;
    const DesktopCalendar c = LayDesktopCalendar(settings, English, {2026, 3, 15});
    // Indices 16, −1 and 1000 fall back to the default colours, while 9 is a valid index and draws
    // red.
    EXPECT_EQ(c.Texts[0].Color, White);
    EXPECT_EQ(c.Texts[1].Color, Silver);
    EXPECT_EQ(DayText(c, 2).Color, Silver);
    EXPECT_EQ(DayText(c, 15).Color, Red);
    // The days fell back to silver, so the background is silver with blue plus one.
    EXPECT_EQ(c.Background, (Rgb{0xC0, 0xC0, 0xC1}));
}

TEST(CalendarDesktop, MonthLengthFollowsLeapYears)
{
    const std::pair<CalendarDate, int> cases[] = {
        {{2024, 2, 29}, 29}, {{2026, 2, 1}, 28}, {{1900, 2, 1}, 28}, {{2000, 2, 1}, 29}, {{2026, 4, 30}, 30}};
    for (const auto& [today, days] : cases) {
        AppSettings settings = Defaults();
        settings.ShowMonth = settings.ShowYear = settings.ShowDaysOfWeek = false;
        const DesktopCalendar c = LayDesktopCalendar(settings, English, today);
        // With title and day names off, only the day numbers remain, so their count is the month's
        // length: 1900 is not a leap year but 2000 is.
        ASSERT_EQ(c.Texts.size(), size_t(days)) << today.Year << "-" << today.Month;
        EXPECT_EQ(c.Texts.back().Text, std::to_string(days));
    }
    // 29 February 2024 as today is drawn in the today colour.
    EXPECT_EQ(DayText(LayDesktopCalendar(Defaults(), English, {2024, 2, 29}), 29).Color, White);
}

} // namespace
