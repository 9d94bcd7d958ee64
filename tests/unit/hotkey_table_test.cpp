/*
 * Checks the fixed table of eleven hotkeys: identifiers run from 1 in registration order, and each
 * entry's displayed keys agree with the modifier and function key that are grabbed. Lookup by
 * identifier returns the table's own element or null. It also checks the message that lists
 * combinations already held elsewhere.
 */
#include "settings/hotkey_table.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(HotKeyTable, ElevenCombinationsInRegistrationOrder)
{
    struct Row {
        const char* Keys;
        const char* Entry;
    };
    const Row expected[HotKeyCount] = {
        {"Alt+F6", "btnAddRemind"},       {"Alt+F7", "btnAddDaily"},
        {"Alt+F8", "btnAddBirthday"},     {"Alt+F9", "btnShowAll"},
        {"Alt+F10", "btnShowRemind"},     {"Alt+F11", "btnShowDaily"},
        {"Alt+F12", "btnShowBirthday"},   {"Shift+F5", "btnCalendar"},
        {"Shift+F6", "btnTodayHolidays"}, {"Shift+F7", "btnShutDown"},
        {"Shift+F8", "btnWallpaperChanger"},
    };
    const auto& table = HotKeyTable();
    for (int i = 0; i < HotKeyCount; ++i) {
        const HotKey& key = table[i];
        EXPECT_EQ(key.Id, i + 1);
        EXPECT_EQ(key.Keys, expected[i].Keys);
        EXPECT_EQ(key.MenuEntry, expected[i].Entry);
        // What is grabbed is what the menu shows.
        const std::string grabbed = std::string(key.Modifier == HotKeyModifier::Alt ? "Alt" : "Shift")
            + "+F" + std::to_string(key.FunctionKey);
        EXPECT_EQ(grabbed, key.Keys);
        // Comparing addresses shows that HotKeyById returns the table element itself, not an equal
        // value.
        EXPECT_EQ(HotKeyById(key.Id), &key);
    }
}

TEST(HotKeyTable, IdentifiersOutsideTheTableSelectNothing)
{
    // 12 is one past the last identifier, so like 0 it selects nothing.
    for (const int id : {0, -1, 12, 1000})
        EXPECT_EQ(HotKeyById(id), nullptr) << id;
}

TEST(HotKeyTable, TakenMessageNamesEveryCombination)
{
    LanguageTable table;
    table.SetEntry(HotKeysTakenEntry, "Held elsewhere:");
    // The localized prefix is followed by one space, then the combinations in the given order,
    // separated by a comma and a space.
    EXPECT_EQ(HotKeysTakenMessage(table, {"Alt+F6", "Shift+F8"}), "Held elsewhere: Alt+F6, Shift+F8");
    EXPECT_EQ(HotKeysTakenMessage(table, {"Alt+F12"}), "Held elsewhere: Alt+F12");
}

} // namespace
