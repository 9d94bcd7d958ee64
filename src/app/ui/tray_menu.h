#pragma once

#include "ui/language_binding.h"

#include <string_view>
#include <vector>

class QAction;
class QMenu;
class QWidget;

// commandMenu, the command menu of the tray icon. Entries and submenus carry
// the names the language table, the hot keys and the double-click setting use
// (btnShowItems, btnAddRemind, ..., btnExit); separators are N1, N3 .. N6.
QMenu* BuildTrayMenu(QWidget* owner);

// The action of an entry, or the action that opens a submenu; null for an
// unknown name.
QAction* TrayMenuEntry(QMenu* menu, std::string_view name);

// Marks exactly the named entries as their menus' default entries, drawn in
// bold; every other mark is cleared.
void MarkDefaultEntries(QMenu* menu, const std::vector<std::string_view>& names);

// Whether the entry is marked as its menu's default.
bool IsDefaultEntry(QMenu* menu, std::string_view name);

const std::vector<LanguageBinding>& TrayMenuLanguageBindings();
