/*
 * Tests the tray menu's command table. Each double-click action from 0 to TrayCommandCount - 1
 * marks a menu path, and the last name in that path must resolve to the same command that
 * CommandForDblClick returns. CommandInfo gives each command's kind and the window it opens. Every
 * hot key's menu entry must also resolve to a command.
 */
#include "app/tray_commands.h"
#include "settings/hotkey_table.h"

#include <gtest/gtest.h>

namespace {

using Entries = std::vector<std::string_view>;

TEST(TrayDefaultEntries, EveryDoubleClickActionMarksItsEntryAndSubmenu)
{
    // Indexed by action number; two names are a submenu followed by its entry, and one name is a
    // top-level entry.
    const Entries expected[TrayCommandCount] = {
        {"btnAddItem", "btnAddRemind"},
        {"btnAddItem", "btnAddDaily"},
        {"btnAddItem", "btnAddBirthday"},
        {"btnShowItems", "btnShowAll"},
        {"btnShowItems", "btnShowRemind"},
        {"btnShowItems", "btnShowDaily"},
        {"btnShowItems", "btnShowBirthday"},
        {"btnFeatures", "btnTodayHolidays"},
        {"btnFeatures", "btnCalendar"},
        {"btnFeatures", "btnShutDown"},
        {"btnFeatures", "btnWallpaperChanger"},
        {"btnHelp", "btnHelpTopics"},
        {"btnHelp", "btnAbout"},
        {"btnSettings"},
        {"btnExit"},
    };
    for (int action = 0; action < TrayCommandCount; ++action) {
        EXPECT_EQ(TrayDefaultEntries(action), expected[action]) << "action " << action;
        // The double-click runs the command of the entry it marks.
        EXPECT_EQ(CommandForEntry(expected[action].back()), CommandForDblClick(action)) << action;
    }
}

TEST(TrayDefaultEntries, OtherValuesMarkNothing)
{
    for (const int action : {-1, 15, 100}) {
        EXPECT_TRUE(TrayDefaultEntries(action).empty()) << action;
        // Negative and too-large action numbers mark no entries and test false for a command.
        EXPECT_FALSE(CommandForDblClick(action)) << action;
    }
}

TEST(TrayCommands, KindsAndWindows)
{
    struct Case {
        TrayCommand Command;
        CommandKind Kind;
        WindowId Window;
    };
    // Help and Exit open no window, and TodayHolidays has a kind of its own, not Exclusive or
    // Single.
    const Case cases[] = {
        {TrayCommand::AddRemind, CommandKind::Exclusive, WindowId::RemindEditor},
        {TrayCommand::AddDaily, CommandKind::Exclusive, WindowId::EverydayEditor},
        {TrayCommand::AddBirthday, CommandKind::Exclusive, WindowId::BirthdayEditor},
        {TrayCommand::ShowAll, CommandKind::Exclusive, WindowId::MonthCalendar},
        {TrayCommand::ShowRemind, CommandKind::Exclusive, WindowId::RemindList},
        {TrayCommand::ShowDaily, CommandKind::Exclusive, WindowId::EverydayList},
        {TrayCommand::ShowBirthday, CommandKind::Exclusive, WindowId::BirthdayList},
        {TrayCommand::TodayHolidays, CommandKind::TodayHolidays, WindowId::WorldHolidays},
        {TrayCommand::ShowCalendar, CommandKind::Single, WindowId::YearCalendar},
        {TrayCommand::ShutDown, CommandKind::Exclusive, WindowId::Shutdown},
        {TrayCommand::WallpaperChanger, CommandKind::Single, WindowId::Wallpaper},
        {TrayCommand::HelpTopics, CommandKind::Help, WindowId::None},
        {TrayCommand::About, CommandKind::Modal, WindowId::About},
        {TrayCommand::Settings, CommandKind::Exclusive, WindowId::Settings},
        {TrayCommand::Exit, CommandKind::Exit, WindowId::None},
    };
    for (const Case& c : cases) {
        const TrayCommandInfo& info = CommandInfo(c.Command);
        EXPECT_EQ(info.Command, c.Command);
        EXPECT_EQ(info.Kind, c.Kind) << info.Entry;
        EXPECT_EQ(info.Window, c.Window) << info.Entry;
    }
    // Submenu names have no command of their own.
    EXPECT_FALSE(CommandForEntry("btnShowItems")); // a submenu runs nothing
}

TEST(TrayCommands, EveryHotKeyRunsAMenuCommand)
{
    for (const HotKey& key : HotKeyTable())
        EXPECT_TRUE(CommandForEntry(key.MenuEntry)) << key.Keys;
    // Alt+F9 is "show all": the month calendar.
    EXPECT_EQ(CommandForEntry(HotKeyById(4)->MenuEntry), TrayCommand::ShowAll);
    EXPECT_EQ(CommandInfo(TrayCommand::ShowAll).Window, WindowId::MonthCalendar);
}

} // namespace
