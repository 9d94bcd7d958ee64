/*
 * Holds the eleven global key combinations and the messages about combinations other programs
 * hold. Lookups go through HotKeyById by identifier. HotKeysTakenMessage builds the user notice,
 * and HeldHotKeysRecord produces the file bytes that remember which keys were last reported.
 */
#include "settings/hotkey_table.h"

namespace {

// Row i has Id i + 1, which HotKeyById depends on when it indexes directly.
constexpr std::array<HotKey, HotKeyCount> Table = {{
    {1, "Alt+F6", HotKeyModifier::Alt, 6, "btnAddRemind"},
    {2, "Alt+F7", HotKeyModifier::Alt, 7, "btnAddDaily"},
    {3, "Alt+F8", HotKeyModifier::Alt, 8, "btnAddBirthday"},
    {4, "Alt+F9", HotKeyModifier::Alt, 9, "btnShowAll"},
    {5, "Alt+F10", HotKeyModifier::Alt, 10, "btnShowRemind"},
    {6, "Alt+F11", HotKeyModifier::Alt, 11, "btnShowDaily"},
    {7, "Alt+F12", HotKeyModifier::Alt, 12, "btnShowBirthday"},
    {8, "Shift+F5", HotKeyModifier::Shift, 5, "btnCalendar"},
    {9, "Shift+F6", HotKeyModifier::Shift, 6, "btnTodayHolidays"},
    {10, "Shift+F7", HotKeyModifier::Shift, 7, "btnShutDown"},
    {11, "Shift+F8", HotKeyModifier::Shift, 8, "btnWallpaperChanger"},
}};

} // namespace

const std::array<HotKey, HotKeyCount>& HotKeyTable()
{
    return Table;
}

const HotKey* HotKeyById(int id)
{
    if (id < 1 || id > HotKeyCount)
        return nullptr;
    return &Table[id - 1];
}

std::string HotKeysTakenMessage(const LanguageTable& table, const std::vector<std::string_view>& keys)
{
    std::string message = table.Entry(HotKeysTakenEntry);
    for (std::size_t i = 0; i < keys.size(); ++i) {
        // For {"Alt+F6", "Shift+F5"} the message is entry 184 + " Alt+F6, Shift+F5". An empty list
        // gives entry 184 alone.
        message += i == 0 ? " " : ", ";
        message += keys[i];
    }
    return message;
}

std::string HeldHotKeysRecord(const std::vector<std::string_view>& keys)
{
    std::string record;
    for (const std::string_view key : keys) {
        record += key;
        // Every key, the last one included, ends in CR LF, so two keys give
        // "Alt+F6\r\nShift+F5\r\n".
        record += "\r\n";
    }
    return record;
}
