/*
 * Checks what the scheduler reports as missed since its last run, and how one missed item is
 * offered again and listed. The fixture fixes the clock and the last-check settings, and each test
 * fills its own reminder, daily and birthday lists. CollectPassedItems turns those lists into Gone
 * records plus the reminders to delete. ShowPassedItem turns one Gone back into alert and sound
 * orders, and FillPassedGrid with PassedGridHeight lays the list out in rows.
 */
#include "platform/fake_clock.h"
#include "scheduler/passed_grid.h"
#include "scheduler/passed_items.h"
#include "scheduler_tick_fixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Reduces the collected items to their titles, so that ElementsAre checks both which items were
// collected and in what order.
std::vector<std::string> Titles(const std::vector<Gone>& items)
{
    std::vector<std::string> titles;
    for (const Gone& g : items)
        titles.push_back(g.Title);
    return titles;
}

// The previous run stopped on 10 March at 14:20; now it is Tuesday 14 March 2006, 16:00.
class SchedulerPassedItems : public ::testing::Test {
protected:
    SchedulerPassedItems()
    {
        settings.LastCheckHour = 14;
        settings.LastCheckMinute = 20;
        settings.BirthdayCheckMonth = 3;
        settings.BirthdayCheckDay = 10;
    }
    // Rebuilds the due lists from the current fields on every call, so a test may change the lists
    // or settings and collect again.
    PassedCollection Collect() const
    {
        return CollectPassedItems(DueLists{reminds, everydays, birthdays}, now.Now(), settings);
    }

    FakeClock now{2006, 3, 14, 16, 0, 30};
    AppSettings settings;
    std::vector<Remind> reminds;
    std::vector<Everyday> everydays;
    std::vector<Birthday> birthdays;
};

TEST_F(SchedulerPassedItems, EarlierRemindersArePassedAndToBeDeletedTheCurrentMinuteIsNot)
{
    // The time is 16:00 on 14 March. 18:00 on the 13th and 23:59 on 31 Dec 2005 are earlier, 16:00
    // is the current minute and 16:01 is later, so only the first two count.
    reminds = {RemindAt(2006, 3, 13, 18, 0, "yesterday", "/s.wav"), RemindAt(2005, 12, 31, 23, 59, "last year"),
               RemindAt(2006, 3, 14, 16, 0, "this minute"), RemindAt(2006, 3, 14, 16, 1, "next minute")};
    const PassedCollection passed = Collect();
    EXPECT_THAT(Titles(passed.Items), ElementsAre("yesterday", "last year"));
    // A passed reminder keeps its date, time, sound, title and details, and its picture slot stays
    // empty.
    EXPECT_EQ(passed.Items[0], (Gone{Gone::KindRemind, 2006, 3, 13, 18, 0, "/s.wav", "", "yesterday",
                                     "details of yesterday"}));
    EXPECT_THAT(passed.RemindsToDelete, ElementsAre(reminds[0], reminds[1]));
}

TEST_F(SchedulerPassedItems, DailyItemsOfTodayBetweenTheLastCheckAndNow)
{
    // Flags run Sunday first, so the third flag is Tuesday, which is today. The window excludes
    // 14:20, the last check itself, and 16:00, the current minute. Noon lies before the window,
    // and the Monday item is on the wrong day.
    everydays = {DailyAt(EveryDay, 12, 0, "noon"),        DailyAt(EveryDay, 14, 20, "last check"),
                 DailyAt(EveryDay, 15, 0, "three", "/x"), DailyAt({0, 0, 1, 0, 0, 0, 0}, 15, 30, "Tuesdays"),
                 DailyAt({0, 1, 0, 0, 0, 0, 0}, 15, 30, "Mondays"), DailyAt(EveryDay, 16, 0, "now")};
    const PassedCollection passed = Collect();
    EXPECT_THAT(Titles(passed.Items), ElementsAre("three", "Tuesdays"));
    // A daily item has no date, so its year, month and day are zero.
    EXPECT_EQ(passed.Items[0], (Gone{Gone::KindEveryday, 0, 0, 0, 15, 0, "/x", "", "three", ""}));
    EXPECT_THAT(passed.RemindsToDelete, IsEmpty());
}

TEST_F(SchedulerPassedItems, BirthdaysBetweenTheLastBirthdayCheckAndToday)
{
    // The window runs from the day after 10 March through 13 March: the 10th was already checked
    // and the 14th is today. A birthday with year 9999 still counts.
    birthdays = {{1970, 3, 10, "", "10th"}, {1970, 3, 11, "/p.jpg", "11th"}, {9999, 3, 12, "", "12th"},
                 {1980, 3, 13, "", "13th"}, {1970, 3, 14, "", "14th"}};
    const PassedCollection passed = Collect();
    EXPECT_THAT(Titles(passed.Items), ElementsAre("11th", "12th", "13th"));
    // A birthday fills the picture slot rather than the sound slot and carries no time.
    EXPECT_EQ(passed.Items[0], (Gone{Gone::KindBirthday, 1970, 3, 11, 0, 0, "", "/p.jpg", "11th", ""}));

    // The days are compared within one year only.
    settings.BirthdayCheckMonth = 12;
    settings.BirthdayCheckDay = 30;
    // Neither 31 Dec nor 1 Jan lies after 30 Dec and on or before 14 Mar within one year, so both
    // are left out.
    birthdays = {{1970, 12, 31, "", "31 Dec"}, {1970, 1, 1, "", "1 Jan"}};
    EXPECT_THAT(Collect().Items, IsEmpty());
    // Never checked yet: nothing is passed.
    settings.BirthdayCheckMonth = settings.BirthdayCheckDay = BirthdayNeverChecked;
    EXPECT_THAT(Collect().Items, IsEmpty());
}

TEST(SchedulerPassedItemsOffer, QuestionAndShowItem)
{
    LanguageTable table;
    table.SetEntry(83, "Missed:");
    table.SetEntry(84, "See them?");
    // The question joins the two table entries with a newline.
    EXPECT_EQ(PassedItemsQuestion(table), "Missed:\nSee them?");

    // Only these two paths count as existing files.
    const auto exists = [](const std::string& p) { return p == "/bell.wav" || p == "/applause.wav"; };
    const Gone remind{Gone::KindRemind, 2006, 3, 7, 9, 5, "/bell.wav", "", "Call", "Details"};
    // A passed reminder becomes a reminder alert with the same fields, and it plays its own sound
    // because that file exists.
    EXPECT_EQ(ShowPassedItem(remind, "/applause.wav", 2006, exists),
              (ShowItemOrder{RemindAlertOrder{Remind{2006, 3, 7, 9, 5, "/bell.wav", "Call", "Details"}, false},
                             SoundOrder{"/bell.wav", true}}));

    const Gone daily{Gone::KindEveryday, 0, 0, 0, 7, 30, "/gone.wav", "", "Walk", ""};
    const auto shownDaily = ShowPassedItem(daily, "/applause.wav", 2006, exists);
    ASSERT_TRUE(shownDaily.has_value());
    EXPECT_EQ(std::get<EverydayAlertOrder>(shownDaily->Alert).Item.Title, "Walk");
    EXPECT_FALSE(shownDaily->Sound.has_value()) << "a missing file is skipped";

    // Birthdays play the birthday sound and always show the day's own texts.
    const Gone birthday{Gone::KindBirthday, 1970, 3, 15, 0, 0, "", "/anna.jpg", "Anna", ""};
    // The year 2006 given as an argument is carried into the alert order. The sound comes from the
    // argument, not from the item.
    EXPECT_EQ(ShowPassedItem(birthday, "/applause.wav", 2006, exists),
              (ShowItemOrder{BirthdayAlertOrder{Birthday{1970, 3, 15, "/anna.jpg", "Anna"}, false, 2006},
                             SoundOrder{"/applause.wav", true}}));

    // A kind other than the three known ones gives no order.
    EXPECT_FALSE(ShowPassedItem(Gone{7}, "", 2006, exists).has_value());
}

TEST(SchedulerPassedGrid, RowsHeadingsAndHeight)
{
    const LanguageTable english = LanguageTable::BuiltInEnglish();
    const std::vector<Gone> items = {
        {Gone::KindRemind, 2006, 3, 7, 9, 5, "", "", "Dentist", ""},
        {Gone::KindEveryday, 0, 0, 0, 7, 30, "", "", "Walk", ""},
        {Gone::KindBirthday, 1970, 3, 15, 0, 0, "", "", "Anna", ""},
        {Gone::KindBirthday, 9999, 12, 25, 0, 0, "", "", "Christmas", ""},
        {Gone::KindBirthday, 5, 1, 2, 0, 0, "", "", "Old", ""},
    };
    // Dates are written day.month. A reminder adds its time after three spaces, a year of 9999 is
    // listed as Holiday without a year, and a small year is padded to four digits.
    EXPECT_THAT(FillPassedGrid(items, english),
                ElementsAre(PassedGridRow{"Remind", "07.03   09:05", "Dentist"},
                            PassedGridRow{"Daily", "07:30", "Walk"},
                            PassedGridRow{"Birthday", "15.03.1970", "Anna"},
                            PassedGridRow{"Holiday", "25.12", "Christmas"},
                            PassedGridRow{"Birthday", "02.01.0005", "Old"}));
    EXPECT_EQ(PassedGridHeadings(english), (PassedGridRow{"Type", "Date/Time", "Title"}));
    // An empty list still yields one blank row.
    EXPECT_THAT(FillPassedGrid({}, english), ElementsAre(PassedGridRow{}));

    // The expected heights start at 24 for one row, rise by 21 per row, and stop growing at 276
    // from 13 rows on: 24 + 12 × 21 = 276.
    EXPECT_EQ(PassedGridHeight(1), 24);
    EXPECT_EQ(PassedGridHeight(5), 108);
    EXPECT_EQ(PassedGridHeight(13), 276);
    EXPECT_EQ(PassedGridHeight(14), 276);
    EXPECT_EQ(PassedGridHeight(500), 276);
}

} // namespace
