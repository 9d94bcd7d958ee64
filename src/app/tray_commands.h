#pragma once

#include "app/window_id.h"

#include <optional>
#include <string_view>
#include <vector>

// The commands of the tray menu, numbered as the double-click setting
// (DblClickAction) numbers them.
enum class TrayCommand {
    AddRemind = 0,
    AddDaily,
    AddBirthday,
    ShowAll,
    ShowRemind,
    ShowDaily,
    ShowBirthday,
    TodayHolidays,
    ShowCalendar,
    ShutDown,
    WallpaperChanger,
    HelpTopics,
    About,
    Settings,
    Exit,
};

inline constexpr int TrayCommandCount = 15;

// How a command opens its window.
enum class CommandKind {
    Exclusive,     // modally, and only while no other dialog is open
    Single,        // non-modally; an open one comes to the front instead
    TodayHolidays, // only when today has holidays to show
    Modal,         // modally, unless it is already showing
    Help,          // opens the help pages
    Exit,          // closes the main window
};

struct TrayCommandInfo {
    TrayCommand Command;
    CommandKind Kind;
    std::string_view Entry;  // the menu entry that runs it
    std::string_view Parent; // the submenu holding the entry; empty at the top level
    WindowId Window;         // the window it opens; None for none
};

const TrayCommandInfo& CommandInfo(TrayCommand command);

// The command of a double-click setting; none outside 0..14.
std::optional<TrayCommand> CommandForDblClick(int dblClickAction);

// The command of a menu entry's name; none for submenus and unknown names.
std::optional<TrayCommand> CommandForEntry(std::string_view entry);

// The menu entries drawn as default (bold) for a double-click setting: the
// command's entry and the submenu holding it. None outside 0..14.
std::vector<std::string_view> TrayDefaultEntries(int dblClickAction);
