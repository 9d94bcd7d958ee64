/*
 * Tests the world holidays window: how it pages through today's entries, when it is offered and
 * how the tray command reacts. HolidayBrowser takes a TodayHolidays value and steps through it
 * with Prev and Next, with a 1-based Current held inside the entry count, and HolidayCaption
 * builds the title from the date and position through a LanguageTable. ShowWorldHolidaysAtTick and
 * TodayHolidaysCommand are plain decisions on their arguments. The last test links
 * CheckTimer::Tick, MarkWorldHolidaysShown and the settings record encoder and decoder to show
 * that a day is offered once, even across a restart.
 */
#include "scheduler/check_timer.h"
#include "settings/language_table.h"
#include "settings/settings_record.h"
#include "temp_folder.h"
#include "tools/holiday_browser.h"
#include "tools/holiday_showing.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

// Builds a date holding count numbered entries, "Country i" and "Holiday i" counting from 1, so a
// test can tell which entry is shown without reading any file.
TodayHolidays Day(int month, int day, int count)
{
    TodayHolidays holidays;
    holidays.Month = month;
    holidays.Day = day;
    for (int i = 1; i <= count; ++i)
        holidays.Entries.push_back({"Country " + std::to_string(i), "Holiday " + std::to_string(i)});
    return holidays;
}

TEST(HolidayBrowser, PrevAndNextStayInRangeAndTheCaptionCounts)
{
    const LanguageTable english = LanguageTable::BuiltInEnglish();
    HolidayBrowser browser(Day(12, 5, 3));
    EXPECT_EQ(browser.Current(), 1);
    EXPECT_EQ(browser.Shown(), (HolidayEntry{"Country 1", "Holiday 1"}));
    EXPECT_FALSE(browser.PrevEnabled());
    EXPECT_TRUE(browser.NextEnabled());
    // The position in the caption counts from 1, like Current, and the date comes from Month 12
    // and Day 5.
    EXPECT_EQ(HolidayCaption(english, browser), "5 December. The World Holidays Today (1 of 3)");

    browser.Next();
    EXPECT_EQ(browser.Shown().Holiday, "Holiday 2");
    EXPECT_TRUE(browser.PrevEnabled());
    EXPECT_TRUE(browser.NextEnabled());

    browser.Next();
    browser.Next(); // already at the end
    EXPECT_EQ(browser.Current(), 3);
    EXPECT_FALSE(browser.NextEnabled());
    EXPECT_EQ(HolidayCaption(english, browser), "5 December. The World Holidays Today (3 of 3)");

    browser.Prev();
    browser.Prev();
    browser.Prev(); // already at the start
    EXPECT_EQ(browser.Current(), 1);
}

TEST(HolidayBrowser, OneEntryDisablesBothButtonsAndNoneShowsNothing)
{
    HolidayBrowser one(Day(1, 1, 1));
    EXPECT_FALSE(one.PrevEnabled());
    EXPECT_FALSE(one.NextEnabled());

    HolidayBrowser none(Day(1, 1, 0));
    // With no entries Current is 0 and stays 0 after Next, and Shown gives a default-constructed
    // entry.
    EXPECT_EQ(none.Current(), 0);
    EXPECT_FALSE(none.PrevEnabled());
    EXPECT_FALSE(none.NextEnabled());
    none.Next();
    EXPECT_EQ(none.Shown(), HolidayEntry{});
}

TEST(HolidayBrowser, KeepsShowingWhatWasLoadedWhenTheFileChangesOrGoes)
{
    TempFolder program;
    std::filesystem::create_directories(program / "history/07/14");
    const std::string path = program / "history/07/14.cw";
    WriteBytes(path, "A : One\nB : Two\nC : Three\n");
    // The file is read only here; rewriting it and then deleting it below must not change the
    // entries the browser already holds.
    HolidayBrowser browser(LoadTodayHolidays(program.Path(), ClockReading{2006, 7, 14, 9, 0, 0, 6}));

    WriteBytes(path, "Z : Other\n");
    browser.Next();
    EXPECT_EQ(browser.Shown(), (HolidayEntry{"B", "Two"}));
    std::filesystem::remove(path);
    browser.Next();
    EXPECT_EQ(browser.Shown(), (HolidayEntry{"C", "Three"}));
}

TEST(HolidayShowing, TheTickOfferNeedsEntriesAndAHiddenWindow)
{
    // The arguments are the tick's offer flag, today's entry count and whether the window is
    // already visible.
    EXPECT_TRUE(ShowWorldHolidaysAtTick(true, 2, false));
    EXPECT_FALSE(ShowWorldHolidaysAtTick(false, 2, false)) << "ShowHistory off or not a new day";
    EXPECT_FALSE(ShowWorldHolidaysAtTick(true, 0, false)) << "nothing today";
    EXPECT_FALSE(ShowWorldHolidaysAtTick(true, 2, true)) << "already showing";
}

TEST(HolidayShowing, TrayCommand)
{
    using enum TodayHolidaysAction;
    struct Case {
        int count;
        bool windowVisible, informationShown;
        TodayHolidaysAction action;
    } cases[] = {
        {1, false, false, ShowWindow}, {3, true, false, BringToFront}, {2, false, true, ShowWindow},
        {0, false, false, ReportNoHolidays}, {0, true, false, ReportNoHolidays}, {0, false, true, Nothing},
    };
    // With entries, a visible window is brought to the front instead of shown again; with none,
    // the user is told unless the information message is already up.
    for (const Case& c : cases)
        EXPECT_EQ(TodayHolidaysCommand(c.count, c.windowVisible, c.informationShown), c.action)
            << c.count << c.windowVisible << c.informationShown;
}

// The check timer offers the window on the first tick of a day; showing it
// marks the day in the settings, which a restart on the same day reads back.
TEST(HolidayShowing, ShownAtMostOncePerDayAcrossRestarts)
{
    AppSettings settings;
    // Both fields set to BirthdayNeverChecked mean no day is marked yet, so the first tick below
    // counts as a new day.
    settings.BirthdayCheckMonth = BirthdayNeverChecked;
    settings.BirthdayCheckDay = BirthdayNeverChecked;
    settings.ShowHistory = true;
    const DueLists nothing{};
    ClockReading now{2006, 7, 14, 9, 0, 0, 6};

    CheckTimer first("/prog/", [](const std::string&) { return false; });
    TickResult tick = first.Tick(now, nothing, settings);
    ASSERT_TRUE(ShowWorldHolidaysAtTick(tick.OfferWorldHolidays, 4, false));
    // Marking stores today's month and day in the BirthdayCheck fields, and later ticks compare
    // against these fields.
    MarkWorldHolidaysShown(settings, now);
    EXPECT_EQ(settings.BirthdayCheckMonth, 7);
    EXPECT_EQ(settings.BirthdayCheckDay, 14);
    now.Second = 2;
    EXPECT_FALSE(first.Tick(now, nothing, settings).OfferWorldHolidays) << "same run, same day";

    // A restart reads the day back from the saved settings record.
    AppSettings reread;
    // The decoder returns how many fields it read; every int and flag field has to come back for
    // the marked day to survive the restart.
    ASSERT_EQ(DecodeSettingsRecord(EncodeSettingsRecord(settings), reread),
              SettingsIntFieldCount + SettingsFlagFieldCount);
    settings = reread;
    now.Hour = 15;
    CheckTimer restarted("/prog/", [](const std::string&) { return false; });
    EXPECT_FALSE(restarted.Tick(now, nothing, settings).OfferWorldHolidays) << "restart, same day";

    now = {2006, 7, 15, 0, 0, 1, 7}; // midnight while running
    // The date has changed, so the offer comes again even though this timer already ticked
    // earlier.
    EXPECT_TRUE(restarted.Tick(now, nothing, settings).OfferWorldHolidays);

    settings.ShowHistory = false;
    now = {2006, 7, 16, 0, 0, 1, 1};
    EXPECT_FALSE(restarted.Tick(now, nothing, settings).OfferWorldHolidays) << "ShowHistory off";
}

} // namespace
