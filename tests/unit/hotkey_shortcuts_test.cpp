/*
 * Checks the link between the hotkey table and named global shortcuts: each entry's stable
 * shortcut id and preferred trigger, the reverse lookup from a shortcut id back to the entry, how
 * reported trigger strings are rewritten as menu texts, how menu captions become shortcut
 * descriptions, and when the portal service is chosen over X11 grabs. Every test feeds fixed rows
 * through the functions and compares the results.
 */
#include "settings/hotkey_shortcuts.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

TEST(HotKeyShortcuts, EveryCombinationHasItsOwnStableNameAndPreferredTrigger)
{
    struct Row {
        const char* ShortcutId;
        const char* Trigger;
    };
    // The loop reads this array at Id minus one, so the rows must follow the table's identifiers
    // from 1 to HotKeyCount in order.
    const Row expected[HotKeyCount] = {
        {"add-remind", "ALT+F6"},      {"add-daily", "ALT+F7"},        {"add-birthday", "ALT+F8"},
        {"show-all", "ALT+F9"},        {"show-remind", "ALT+F10"},     {"show-daily", "ALT+F11"},
        {"show-birthday", "ALT+F12"},  {"calendar", "SHIFT+F5"},       {"today-holidays", "SHIFT+F6"},
        {"shut-down", "SHIFT+F7"},     {"wallpaper-changer", "SHIFT+F8"},
    };
    std::set<std::string_view> names;
    for (const HotKey& key : HotKeyTable()) {
        const Row& row = expected[key.Id - 1];
        EXPECT_EQ(ShortcutIdOf(key.Id), row.ShortcutId);
        EXPECT_EQ(PreferredTrigger(key), row.Trigger);
        // The way back: an activated shortcut runs exactly this entry's command.
        EXPECT_EQ(HotKeyIdOfShortcut(row.ShortcutId), key.Id);
        names.insert(ShortcutIdOf(key.Id));
    }
    // The set drops duplicates, so its size equals the count only if no two entries share a
    // shortcut id.
    EXPECT_EQ(names.size(), std::size_t(HotKeyCount));
}

TEST(HotKeyShortcuts, UnknownNamesAndIdentifiersMapToNothing)
{
    // Zero, a negative number and one past the last Id all lie outside the table and give an empty
    // name.
    for (const int id : {0, -1, HotKeyCount + 1})
        EXPECT_TRUE(ShortcutIdOf(id).empty()) << id;
    // Matching is exact: a change of case or a trailing space gives 0, the same as an unknown
    // name.
    for (const char* name : {"", "Add-Remind", "add-remind ", "other-program"})
        EXPECT_EQ(HotKeyIdOfShortcut(name), 0) << name;
}

TEST(HotKeyShortcuts, ReportedTriggersBecomeMenuTexts)
{
    struct Row {
        const char* Description;
        const char* Shown;
    };
    // The accepted forms are modifiers joined by plus or wrapped in angle brackets, in any case.
    // LOGO is shown as Meta and Control as Ctrl, and a lower-case key letter is raised. A plus
    // sign can be the key itself, surrounding spaces are trimmed, and blank input gives an empty
    // text.
    const Row rows[] = {
        {"ALT+F6", "Alt+F6"},
        {"Alt+F6", "Alt+F6"},
        {"<Alt>F6", "Alt+F6"},
        {"SHIFT+F12", "Shift+F12"},
        {"CTRL+ALT+a", "Ctrl+Alt+A"},
        {"LOGO+Shift+F5", "Meta+Shift+F5"},
        {"<Control><Shift>r", "Ctrl+Shift+R"},
        {"Ctrl++", "Ctrl++"},
        {"ESCAPE", "Escape"},
        {" Alt+F7 ", "Alt+F7"},
        {"", ""},
        {"   ", ""},
    };
    for (const Row& row : rows)
        EXPECT_EQ(TriggerMenuText(row.Description), row.Shown) << row.Description;
}

TEST(HotKeyShortcuts, DescriptionIsTheMenuCommandWithoutMnemonics)
{
    // Single ampersands are dropped and a doubled one leaves one ampersand. With an empty group
    // only the item's own text remains; otherwise the two are joined by a colon and a space.
    EXPECT_EQ(ShortcutDescription("&Add Item", "&Remind"), "Add Item: Remind");
    EXPECT_EQ(ShortcutDescription("", "Calendar"), "Calendar");
    EXPECT_EQ(ShortcutDescription("", "Birthday&&Holiday"), "Birthday&Holiday");
}

TEST(HotKeyShortcuts, PortalOnlyOnWaylandWithAGlobalShortcutsVersion)
{
    struct Row {
        const char* Wayland;
        std::optional<unsigned> Version;
        HotKeyService Expected;
    };
    // Portal needs both a non-empty Wayland display name and a version above zero. A missing
    // version stands for any failure to read it.
    const Row rows[] = {
        {"wayland-0", 1u, HotKeyService::Portal},
        {"wayland-1", 2u, HotKeyService::Portal},
        {"", 1u, HotKeyService::X11Grabs},           // an X11 session
        {"wayland-0", std::nullopt, HotKeyService::X11Grabs}, // no portal, no interface, bus error
        {"wayland-0", 0u, HotKeyService::X11Grabs},
    };
    for (const Row& row : rows)
        EXPECT_EQ(ChooseHotKeyService(row.Wayland, row.Version), row.Expected) << row.Wayland;
}

} // namespace
