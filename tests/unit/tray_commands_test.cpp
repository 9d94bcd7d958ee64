#include "app/tray_commands.h"
#include "settings/hotkey_table.h"

#include <gtest/gtest.h>

namespace {

using Entries = std::vector<std::string_view>;

TEST(TrayDefaultEntries, EveryDoubleClickActionMarksItsEntryAndSubmenu)
{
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
        EXPECT_FALSE(CommandForDblClick(action)) << action;
    }
}

TEST(TrayCommands, KindsAndWindows)
{
    struct Case {
        TrayCommand Command;
        CommandKind Kind;
        int Window;
    };
    const Case cases[] = {
        {TrayCommand::AddRemind, CommandKind::Exclusive, 2},
        {TrayCommand::AddDaily, CommandKind::Exclusive, 3},
        {TrayCommand::AddBirthday, CommandKind::Exclusive, 4},
        {TrayCommand::ShowAll, CommandKind::Exclusive, 22},
        {TrayCommand::ShowRemind, CommandKind::Exclusive, 5},
        {TrayCommand::ShowDaily, CommandKind::Exclusive, 6},
        {TrayCommand::ShowBirthday, CommandKind::Exclusive, 7},
        {TrayCommand::TodayHolidays, CommandKind::TodayHolidays, 19},
        {TrayCommand::ShowCalendar, CommandKind::Single, 18},
        {TrayCommand::ShutDown, CommandKind::Exclusive, 16},
        {TrayCommand::WallpaperChanger, CommandKind::Single, 21},
        {TrayCommand::HelpTopics, CommandKind::Help, 0},
        {TrayCommand::About, CommandKind::Modal, 13},
        {TrayCommand::Settings, CommandKind::Exclusive, 14},
        {TrayCommand::Exit, CommandKind::Exit, 0},
    };
    for (const Case& c : cases) {
        const TrayCommandInfo& info = CommandInfo(c.Command);
        EXPECT_EQ(info.Command, c.Command);
        EXPECT_EQ(info.Kind, c.Kind) << info.Entry;
        EXPECT_EQ(info.Window, c.Window) << info.Entry;
    }
    EXPECT_FALSE(CommandForEntry("btnShowItems")); // a submenu runs nothing
}

TEST(TrayCommands, EveryHotKeyRunsAMenuCommand)
{
    for (const HotKey& key : HotKeyTable())
        EXPECT_TRUE(CommandForEntry(key.MenuEntry)) << key.Keys;
    // Alt+F9 is "show all": the month calendar.
    EXPECT_EQ(CommandForEntry(HotKeyById(4)->MenuEntry), TrayCommand::ShowAll);
    EXPECT_EQ(CommandInfo(TrayCommand::ShowAll).Window, 22);
}

} // namespace
