/*
 * Tests how the reminder, everyday and birthday lists fill their grids. A grid holds the cell
 * texts, RowMap from each row to the index of its item, and the selected row derived from a focus
 * index. Helpers read a row's item or sound back; because the store may change while a list is
 * showing, CurrentIndexOf finds a listed item again by value.
 */
#include "editors/birthday_list_rules.h"
#include "editors/everyday_list_rules.h"
#include "editors/remind_list_rules.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using ::testing::ElementsAre;

// The built-in English table supplies the weekday abbreviations and the holiday year text.
const LanguageTable English = LanguageTable::BuiltInEnglish();

// All these reminders are at 09:05 with no details, so only date, title and sound vary.
Remind R(int year, int month, int day, const char* title, const char* sound = "")
{
    return Remind{year, month, day, 9, 5, sound, title, ""};
}

// Works for any grid with Columns and Cell; reading cells one by one also exercises Cell's bounds.
std::vector<std::string> Row(const auto& grid, int row)
{
    std::vector<std::string> cells;
    for (int column = 0; column < grid.Columns; ++column)
        cells.push_back(grid.Cell(row, column));
    return cells;
}

const std::vector<Remind> Reminds = {R(2026, 3, 14, "a", "/p/sound/Alert.wav"), R(2026, 3, 15, "b"),
                                     R(2026, 3, 15, "c", "/home/u/My song.mp3"), R(2027, 1, 1, "d")};

TEST(RemindList, AllItemsInListOrder)
{
    // No chosen date lists every item; focus 2 selects row 2.
    const RemindGrid grid = FillRemindRows(Reminds, English, std::nullopt, 2);
    ASSERT_EQ(grid.RowCount(), 4);
    // The sound column shows the file name without folder and extension.
    EXPECT_THAT(Row(grid, 0), ElementsAre("14.03.2026  (Sa)", "09:05", "a", "Alert"));
    EXPECT_THAT(Row(grid, 2), ElementsAre("15.03.2026  (Su)", "09:05", "c", "My song"));
    EXPECT_THAT(grid.RowMap, ElementsAre(0, 1, 2, 3));
    EXPECT_EQ(grid.SelectedRow, 2);
}

TEST(RemindList, ChosenDateListsThatDayOnlyAndMapsRowsToItems)
{
    // Only the two reminders on that date are listed, so row 1 holds item 2.
    const RemindGrid grid = FillRemindRows(Reminds, English, CalendarDate{2026, 3, 15}, 1);
    EXPECT_THAT(grid.RowMap, ElementsAre(1, 2));
    EXPECT_EQ(grid.Cell(1, 2), "c");
    // The focus index names a row number, not an item index.
    EXPECT_EQ(grid.SelectedRow, 1);
}

TEST(RemindList, NothingListedSelectsNothing)
{
    // An empty item list and a date with no items both give empty grids with no selected row.
    EXPECT_TRUE(FillRemindRows({}, English, std::nullopt, 0).Empty());
    const RemindGrid none = FillRemindRows(Reminds, English, CalendarDate{2030, 1, 1}, 0);
    EXPECT_TRUE(none.Empty());
    EXPECT_EQ(none.SelectedRow, -1);
    EXPECT_EQ(NoItemsEntry(false), 121);
    EXPECT_EQ(NoItemsEntry(true), 122);
}

TEST(RemindList, FocusOutsideTheRowsSelectsTheFirst)
{
    // A focus of 9, past the last row, and -1 both select row 0.
    EXPECT_EQ(FillRemindRows(Reminds, English, std::nullopt, 9).SelectedRow, 0);
    EXPECT_EQ(FillRemindRows(Reminds, English, std::nullopt, -1).SelectedRow, 0);
}

TEST(RemindList, PlayTakesTheStoredSoundOfARowThatShowsOne)
{
    const RemindGrid grid = FillRemindRows(Reminds, English, std::nullopt, 0);
    EXPECT_EQ(RemindRowSound(grid, 0), "/p/sound/Alert.wav");
    // Row 1 stored an empty sound and gets none, as do rows outside the grid.
    EXPECT_EQ(RemindRowSound(grid, 1), std::nullopt);
    EXPECT_EQ(RemindRowSound(grid, 4), std::nullopt);
    EXPECT_EQ(RemindRowSound(grid, -1), std::nullopt);
}

TEST(ItemGrids, CellsAndRowsOutsideTheGridAreEmpty)
{
    const RemindGrid grid = FillRemindRows(Reminds, English, std::nullopt, 0);
    EXPECT_EQ(grid.Cell(4, 0), "");
    EXPECT_EQ(grid.Cell(-1, 0), "");
    EXPECT_EQ(grid.Cell(0, 4), "");
    EXPECT_EQ(ItemAtRow(grid, 4), std::nullopt);
    EXPECT_EQ(ItemAtRow(grid, -1), std::nullopt);
}

// The check timer removed a reminder while the list was showing, or during
// the delete question: the row's old index names another item by then.
TEST(ItemGrids, ARowFindsItsItemAgainByValue)
{
    const RemindGrid grid = FillRemindRows(Reminds, English, CalendarDate{2026, 3, 15}, 0);
    // ItemAtRow gives a copy of the listed item together with its index when the grid was filled.
    const auto listed = ItemAtRow(grid, 1);
    ASSERT_TRUE(listed);
    EXPECT_EQ(listed->Index, 2);

    std::vector<Remind> now = Reminds;
    now.erase(now.begin()); // "a" fell due
    // With "a" gone, "c" now stands at index 1 and is found there by value.
    EXPECT_EQ(CurrentIndexOf(now, *listed), 1);
    now.erase(now.begin() + 1); // "c" fell due too
    EXPECT_EQ(CurrentIndexOf(now, *listed), -1);
}

TEST(ItemGrids, OfEqualItemsTheRowsOwnIsKept)
{
    const std::vector<Remind> twins = {R(2026, 3, 15, "same"), R(2026, 3, 15, "same")};
    const RemindGrid grid = FillRemindRows(twins, English, std::nullopt, 0);
    // Both items are equal, yet row 1 gets index 1 back, not the first match at 0.
    EXPECT_EQ(CurrentIndexOf(twins, *ItemAtRow(grid, 1)), 1);
}

TEST(ItemGrids, HeightShowsThirteenRowsAtMost)
{
    // Each row adds 21 pixels to 24: 24 + 11 × 21 = 255 for twelve rows, and 276 for thirteen is
    // the cap.
    EXPECT_EQ(ItemGridHeight(1), 24);
    EXPECT_EQ(ItemGridHeight(12), 255);
    EXPECT_EQ(ItemGridHeight(13), 276);
    EXPECT_EQ(ItemGridHeight(10000), 276);
}

TEST(ItemGrids, SelectionAfterDelete)
{
    // The second argument is the last row before the delete; deleting that row selects the new
    // last row.
    EXPECT_EQ(RowAfterDelete(2, 2), 1); // the last of three: the new last row
    EXPECT_EQ(RowAfterDelete(0, 2), 0); // the first: row 0 again
    EXPECT_EQ(RowAfterDelete(1, 2), 1);
    EXPECT_EQ(RowAfterDelete(0, 0), -1); // the only one: nothing left
}

TEST(EverydayList, DayFlagsShowAsPlus)
{
    // Sunday and Wednesday; a hand-edited 2 is no set flag.
    const std::vector<Everyday> items = {Everyday{1, 0, 2, 1, 0, 0, 0, 7, 30, "/p/sound/Bell.wav", "Gym"}};
    const EverydayGrid grid = FillEverydayRows(items, 0);
    // Columns are time, title, the seven day flags from Sunday, then the sound name; only flags
    // equal to 1 show a plus.
    EXPECT_THAT(Row(grid, 0), ElementsAre("07:30", "Gym", "+", "", "", "+", "", "", "", "Bell"));
    EXPECT_EQ(EverydayRowSound(grid, 0), "/p/sound/Bell.wav");
    EXPECT_EQ(grid.SelectedRow, 0);
}

TEST(EverydayList, RowNumberIsTheItemIndex)
{
    const std::vector<Everyday> items(3, Everyday{1, 1, 1, 1, 1, 1, 1, 8, 0, "", "t"});
    // Everyday grids list every item, so row and item index are the same.
    const EverydayGrid grid = FillEverydayRows(items, 2);
    EXPECT_THAT(grid.RowMap, ElementsAre(0, 1, 2));
    EXPECT_EQ(grid.SelectedRow, 2);
    EXPECT_EQ(EverydayRowSound(grid, 0), std::nullopt);
}

TEST(BirthdayList, ColumnsAndTheChosenDayWhateverTheYear)
{
    const std::vector<Birthday> items = {Birthday{1975, 2, 14, "/home/a/Anna.JPEG", "Anna"},
                                         Birthday{9999, 2, 14, "/opt/cw/pic/Heart.jpg", "Valentine"},
                                         Birthday{1980, 3, 1, "", "Carl"}};
    const BirthdayGrid all = FillBirthdayRows(items, English, std::nullopt, 2026, 0);
    // A birthday row shows the day with its weekday in the given year, the birth year, the name
    // and the picture name.
    EXPECT_THAT(Row(all, 0), ElementsAre("14.02  (Sa)", "1975", "Anna", "Anna"));
    // A holiday's year column shows language entry 57 instead of 9999.
    EXPECT_THAT(Row(all, 1), ElementsAre("14.02  (Sa)", English.Entry(57), "Valentine", "Heart"));

    // A chosen date matches on day and month only, so the year 2031 still finds both entries of 14
    // February.
    const BirthdayGrid day = FillBirthdayRows(items, English, CalendarDate{2031, 2, 14}, 2026, 0);
    EXPECT_THAT(day.RowMap, ElementsAre(0, 1));
}

} // namespace
