/*
 * Tests LayMonthCalendar, which places a shown month on a fixed grid of MonthCellCount cells
 * numbered from 1, seven to a row, starting with Sunday. FirstCell is the cell of the 1st, and the
 * day in cell i is i − FirstCell + 1. Each visible cell carries three marker flags: reminders
 * match year, month and day; daily items match weekdays whose flag equals 1; birthdays match month
 * and day in any year. Number colour is white for today in its own month, red for a marked cell,
 * and navy otherwise. MonthCellDate, MonthCellFromName, MonthCellX/Y and MonthMarkerAt convert
 * between cells, dates, marker names and pixel positions.
 */
#include "calendar/month_calendar.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

const LanguageTable English = LanguageTable::BuiltInEnglish();
constexpr CalendarDate SomeOtherDay{1990, 6, 1};

// Today defaults to a day in no tested month, so no cell turns white unless a test passes its own
// today.
MonthCalendar Lay(CalendarMonth shown, const std::vector<Remind>& reminds = {},
                  const std::vector<Everyday>& everydays = {}, const std::vector<Birthday>& birthdays = {},
                  CalendarDate today = SomeOtherDay)
{
    return LayMonthCalendar(shown, today, reminds, everydays, birthdays, English);
}

Remind RemindOn(int year, int month, int day)
{
    // Only the date fields matter for marking; the rest are fixed filler.
    return Remind{year, month, day, 9, 0, "", "r", ""};
}

// The numbers of the cells that show a marker of the given kind.
std::vector<int> Marked(const MonthCalendar& c, bool MonthCell::*marker)
{
    std::vector<int> cells;
    for (int i = 1; i <= MonthCellCount; ++i)
        if (c.Cell(i).*marker)
            cells.push_back(i);
    return cells;
}

TEST(CalendarMonth, VisibleCellsFollowTheFirstWeekdayAndTheMonthLength)
{
    struct Case {
        CalendarMonth shown;
        int firstCell, lastCell;
    };
    const Case cases[] = {
        {{2026, 8}, 7, 37},  // 31 days from a Saturday: cell 38 stays hidden
        {{2026, 2}, 1, 28},  // common February from a Sunday
        {{2024, 2}, 5, 33},  // leap February from a Thursday
        {{2026, 4}, 4, 33},
        {{1, 1}, 2, 32},
        {{9999, 12}, 4, 34},
    };
    for (const Case& k : cases) {
        const MonthCalendar c = Lay(k.shown);
        SCOPED_TRACE(::testing::Message() << k.shown.Year << "-" << k.shown.Month);
        EXPECT_EQ(c.FirstCell, k.firstCell);
        for (int i = 1; i <= MonthCellCount; ++i) {
            const bool inMonth = i >= k.firstCell && i <= k.lastCell;
            EXPECT_EQ(c.Cell(i).Visible, inMonth) << i;
            EXPECT_EQ(c.Cell(i).Day, inMonth ? i - k.firstCell + 1 : 0) << i;
            // With nothing marked and today elsewhere, every cell is navy, hidden ones included.
            EXPECT_EQ(c.Cell(i).NumberColor, MonthNumberNavy) << i;
        }
    }
}

TEST(CalendarMonth, TextsOfTheWindow)
{
    const MonthCalendar c = Lay({2026, 3});
    EXPECT_EQ(c.MonthLabel, "MARCH");
    EXPECT_EQ(c.YearLabel, "2026");
    EXPECT_EQ(c.Caption, "Calendar: March 2026");
    EXPECT_EQ(c.RemindHint, "Show Remind Items");
    EXPECT_EQ(c.EverydayHint, "Show Daily Items");
    EXPECT_EQ(c.BirthdayHint, "Show Birthday/Holiday Items");
    // Years are padded to four digits.
    EXPECT_EQ(Lay({987, 1}).YearLabel, "0987");
}

TEST(CalendarMonth, RemindersMarkTheirDateOnly)
{
    // 1 March 2026 is a Sunday, so day d is in cell d.
    const std::vector<Remind> reminds = {RemindOn(2026, 3, 15), RemindOn(2025, 3, 20), RemindOn(2026, 4, 21),
                                         RemindOn(2026, 3, 31)};
    const MonthCalendar c = Lay({2026, 3}, reminds);
    // The 2025 reminder and the April one fall outside the shown month, so only 15 and 31 are
    // marked.
    EXPECT_EQ(Marked(c, &MonthCell::RemindMarker), (std::vector<int>{15, 31}));
    EXPECT_EQ(c.Cell(15).NumberColor, MonthNumberRed);
    EXPECT_EQ(c.Cell(20).NumberColor, MonthNumberNavy) << "another year's March is not marked";
    EXPECT_TRUE(Marked(c, &MonthCell::BirthdayMarker).empty());
    EXPECT_TRUE(Marked(c, &MonthCell::EverydayMarker).empty());
}

TEST(CalendarMonth, BirthdaysAndHolidaysRecurEveryYear)
{
    const std::vector<Birthday> birthdays = {{9999, 12, 25, "", "Christmas"}, {1970, 12, 3, "", "Anna"},
                                             {1970, 11, 25, "", "Ben"}};
    for (const int year : {1, 2006, 2026, 9999}) {
        const MonthCalendar c = Lay({year, 12}, {}, {}, birthdays);
        // The cell is day + FirstCell − 1; in December 2026 the 1st is a Tuesday, FirstCell 3, so
        // the 25th is cell 27.
        std::vector<int> expected = {3 + c.FirstCell - 1, 25 + c.FirstCell - 1};
        EXPECT_EQ(Marked(c, &MonthCell::BirthdayMarker), expected) << year;
        EXPECT_EQ(c.Cell(expected[1]).NumberColor, MonthNumberRed);
    }
}

TEST(CalendarMonth, DailyItemsMarkEveryCellOfTheirWeekdays)
{
    Everyday saturdays;
    saturdays.Saturday = 1;
    Everyday notReallySet;
    // A flag value other than 1 does not mark Mondays.
    notReallySet.Monday = 2; // only 1 counts as set
    // 14 March 2026 is a Saturday and today.
    const MonthCalendar c = Lay({2026, 3}, {}, {saturdays, notReallySet}, {}, {2026, 3, 14});
    // The Saturdays of March are in column 6.
    EXPECT_EQ(Marked(c, &MonthCell::EverydayMarker), (std::vector<int>{7, 14, 21, 28}))
        << "cell 35 is past the month and shows nothing";
    EXPECT_EQ(c.Cell(7).NumberColor, MonthNumberRed);
    // Today's white takes precedence over the red of a marked cell.
    EXPECT_EQ(c.Cell(14).NumberColor, MonthNumberWhite) << "today stays white over red";
    EXPECT_EQ(c.Cell(9).NumberColor, MonthNumberNavy);

    Everyday weekdays;
    weekdays.Monday = weekdays.Tuesday = weekdays.Wednesday = weekdays.Thursday = weekdays.Friday = 1;
    // August 2026: 1st on a Saturday, so Mondays are in cells 9..37 and Tuesdays start at cell 10.
    const std::vector<int> marked = Marked(Lay({2026, 8}, {}, {weekdays}), &MonthCell::EverydayMarker);
    // August 2026 has 21 weekdays; Mondays run 9, 16, 23, 30, 37.
    EXPECT_EQ(marked.size(), 21u);
    EXPECT_EQ(marked.front(), 9);
    EXPECT_EQ(marked.back(), 37);
}

TEST(CalendarMonth, TodayIsWhiteOnlyInItsOwnMonth)
{
    EXPECT_EQ(Lay({2026, 3}, {}, {}, {}, {2026, 3, 1}).Cell(1).NumberColor, MonthNumberWhite);
    // March 2025 starts on a Saturday, so its 1st is in cell 7, but today is in another year.
    EXPECT_EQ(Lay({2025, 3}, {}, {}, {}, {2026, 3, 1}).Cell(7).NumberColor, MonthNumberNavy);
    // Cell 4 holds 1 April, not today's 1 March.
    EXPECT_EQ(Lay({2026, 4}, {}, {}, {}, {2026, 3, 1}).Cell(4).NumberColor, MonthNumberNavy);
}

TEST(CalendarMonth, StoredDaysTheMonthDoesNotHaveMarkNothing)
{
    // April 2026 starts on a Wednesday (cell 4) and has 30 days, up to cell 33;
    // February 2026 has 28 days and ends in cell 28.
    const int days[] = {31, 40, 0, -3, 99, INT_MAX, INT_MIN};
    for (const int day : days) {
        // No listed day exists in April, 31 included, and extreme values must not reach any cell.
        const MonthCalendar april = Lay({2026, 4}, {RemindOn(2026, 4, day)}, {}, {{1970, 4, day, "", "b"}});
        EXPECT_TRUE(Marked(april, &MonthCell::RemindMarker).empty()) << day;
        EXPECT_TRUE(Marked(april, &MonthCell::BirthdayMarker).empty()) << day;
        for (int i = 1; i <= MonthCellCount; ++i)
            EXPECT_EQ(april.Cell(i).NumberColor, MonthNumberNavy) << day << " cell " << i;
    }
    const MonthCalendar february = Lay({2026, 2}, {RemindOn(2026, 2, 29)}, {}, {{9999, 2, 29, "", "Leap day"}});
    EXPECT_TRUE(Marked(february, &MonthCell::BirthdayMarker).empty());
    EXPECT_TRUE(Marked(february, &MonthCell::RemindMarker).empty());
    // February 2024 starts in cell 5, so 29 + 5 − 1 = 33.
    EXPECT_EQ(Marked(Lay({2024, 2}, {}, {}, {{9999, 2, 29, "", "Leap day"}}), &MonthCell::BirthdayMarker),
              (std::vector<int>{33}));

    // A hand-edited month or year outside the calendar's range is no month at all.
    for (const CalendarMonth shown : {CalendarMonth{2026, 0}, CalendarMonth{2026, 13}, CalendarMonth{0, 5},
                                      CalendarMonth{10000, 5}}) {
        // An out-of-range month or year leaves every cell hidden and unmarked, even for a reminder
        // on that same month.
        const MonthCalendar c = Lay(shown, {RemindOn(shown.Year, shown.Month, 1)});
        for (int i = 1; i <= MonthCellCount; ++i)
            EXPECT_FALSE(c.Cell(i).Visible || c.Cell(i).RemindMarker) << shown.Year << "-" << shown.Month;
    }
}

TEST(CalendarMonth, MarkerCellsGiveTheDateTheListsShow)
{
    const MonthCalendar august = Lay({2026, 8});
    // The 15th of August 2026 is in cell 21.
    EXPECT_EQ(MonthCellDate(august, 21), (CalendarDate{2026, 8, 15}));
    EXPECT_EQ(MonthCellDate(august, 7), (CalendarDate{2026, 8, 1}));
    // Cells before 7 precede the 1st, 38 is past the 31st, and 39 and up lie outside the grid.
    for (const int cell : {-1, 0, 1, 6, 38, 39})
        EXPECT_EQ(MonthCellDate(august, cell), std::nullopt) << cell;

    const std::pair<std::string, std::optional<int>> names[] = {
        {"imgRemind07", 7}, {"imgBirthday38", 38}, {"imgEveryday01", 1}, {"imgRemind00", std::nullopt},
        {"imgRemind39", std::nullopt}, {"imgRemind7", std::nullopt}, {"", std::nullopt}, {"x", std::nullopt}};
    for (const auto& [name, cell] : names)
        EXPECT_EQ(MonthCellFromName(name), cell) << name;
}

TEST(CalendarMonth, ClicksFindTheMarkerUnderThem)
{
    Everyday mondays;
    mondays.Monday = 1;
    // March 2026: the 15th (cell 15, column 0, row 2) has a reminder, the 16th (cell 16) is a Monday.
    const MonthCalendar c = Lay({2026, 3}, {RemindOn(2026, 3, 15)}, {mondays}, {{1970, 3, 16, "", "b"}});
    // Marker boxes sit at fixed offsets from a cell's top-left: daily at the upper left, reminder
    // below it, reaching x+22 and y+50 inclusive, and birthday further right and down.
    const int x15 = MonthCellX(15);
    const int y15 = MonthCellY(15);
    const int x16 = MonthCellX(16);
    EXPECT_EQ(MonthMarkerAt(c, x15 + 7, y15 + 35), (MarkerHit{15, MonthMarker::Remind}));
    EXPECT_EQ(MonthMarkerAt(c, x15 + 22, y15 + 50), (MarkerHit{15, MonthMarker::Remind})) << "last pixel";
    EXPECT_EQ(MonthMarkerAt(c, x15 + 23, y15 + 50), std::nullopt) << "just right of it";
    EXPECT_EQ(MonthMarkerAt(c, x15 + 7, y15 + 7), std::nullopt) << "no daily item on Sundays";
    EXPECT_EQ(MonthMarkerAt(c, x15 + 35, y15 + 35), std::nullopt);
    EXPECT_EQ(MonthMarkerAt(c, x16 + 7, y15 + 7), (MarkerHit{16, MonthMarker::Everyday}));
    EXPECT_EQ(MonthMarkerAt(c, x16 + 40, y15 + 40), (MarkerHit{16, MonthMarker::Birthday}));
    EXPECT_EQ(MonthMarkerAt(c, x16 + 7, y15 + 35), std::nullopt);
    // Mondays past the month (cell 37) are hidden; points outside the grid find nothing.
    EXPECT_EQ(MonthMarkerAt(c, MonthCellX(37) + 7, MonthCellY(37) + 7), std::nullopt);
    // Points left of the grid, past its right or bottom edge, or negative hit nothing.
    for (const auto& [x, y] : {std::pair{0, 0}, {MonthGridLeft - 1, 100}, {480, 100}, {100, 499}, {-5, -5}})
        EXPECT_EQ(MonthMarkerAt(c, x, y), std::nullopt) << x << "," << y;
}

TEST(CalendarMonth, CellPlaces)
{
    // X is 24 + column × 64 and Y is 80 + row × 64; cell 38 is index 37, row 5, column 2.
    EXPECT_EQ(MonthCellX(1), 24);
    EXPECT_EQ(MonthCellY(1), 80);
    EXPECT_EQ(MonthCellX(7), 24 + 6 * 64);
    EXPECT_EQ(MonthCellX(8), 24);
    EXPECT_EQ(MonthCellY(8), 144);
    EXPECT_EQ(MonthCellX(38), 24 + 2 * 64);
    EXPECT_EQ(MonthCellY(38), 80 + 5 * 64);
}

} // namespace
