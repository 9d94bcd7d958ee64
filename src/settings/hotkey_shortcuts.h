#pragma once

#include "settings/hotkey_table.h"

#include <optional>
#include <string>
#include <string_view>

// The hot keys as shortcuts a Wayland desktop binds for the program (the
// desktop's global shortcuts service): each combination gets a stable name,
// and the desktop, not the program, decides the keys in the end.

// The stable shortcut name of a table identifier ("add-remind"); empty
// outside 1..11. Desktops keep what the user bound under these names.
std::string_view ShortcutIdOf(int id);

// The table identifier of a shortcut name; 0 for a name not ours.
int HotKeyIdOfShortcut(std::string_view shortcutId);

// The combination in the shortcuts notation the desktop is offered:
// "ALT+F6", "SHIFT+F5".
std::string PreferredTrigger(const HotKey& key);

// What the menu shows for a trigger the desktop reports ("ALT+F6",
// "<Alt>F6", "Alt+F6" all become "Alt+F6"); empty for no trigger.
std::string TriggerMenuText(std::string_view description);

// The description a desktop lists for a command: its menu caption without
// the '&' mnemonic marks, after the submenu's caption when it has one
// ("Add Item: Remind").
std::string ShortcutDescription(std::string_view submenuCaption, std::string_view caption);

// Which service takes the hot keys: the desktop's shortcuts service when
// the session is Wayland and that service answers with a version (it runs
// on XWayland, where key grabs only see keys while our own window has the
// focus), else key grabs on the X11 root window.
enum class HotKeyService { X11Grabs, Portal };
HotKeyService ChooseHotKeyService(std::string_view waylandDisplay, std::optional<unsigned> portalVersion);
