#pragma once

#include "settings/language_table.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

// The eleven global key combinations. Each runs the command of one tray menu
// entry, so the table names the entry, not the command.
enum class HotKeyModifier { Alt, Shift };

struct HotKey {
    int Id;                 // 1..11, what the key grabber reports back
    std::string_view Keys;  // shown beside the menu entry, e.g. "Alt+F6"
    HotKeyModifier Modifier;
    int FunctionKey;        // 5 for F5 .. 12 for F12
    std::string_view MenuEntry;
};

inline constexpr int HotKeyCount = 11;

// In registration order: Alt+F6 .. Alt+F12, then Shift+F5 .. Shift+F8.
const std::array<HotKey, HotKeyCount>& HotKeyTable();

// The combination of an identifier; null outside 1..11.
const HotKey* HotKeyById(int id);

// The language entry that tells the user other programs already hold some
// combinations; the combinations follow it.
inline constexpr int HotKeysTakenEntry = 184;

// What the user is told when other programs already hold some combinations
// ("Alt+F6", ...): entry 184 and the list. Those keys do not reach this
// program; the others still do.
std::string HotKeysTakenMessage(const LanguageTable& table, const std::vector<std::string_view>& keys);

// The file in the data folder that holds the keys last reported as held
// elsewhere, so the same set is reported once, not at every start.
inline constexpr const char* HeldHotKeysFileName = "HeldKeys.cw";

// That file's bytes for a set of held keys: one key a line, in table order;
// empty for none.
std::string HeldHotKeysRecord(const std::vector<std::string_view>& keys);
