/*
 * Maps each tray command to its menu entry, the submenu holding it, the way it opens and its
 * window, all through one constant table. Lookups go by command (a direct index), by double-click
 * setting (range-checked, then cast to a command) or by entry name (a linear search). The list of
 * default entries combines the double-click lookup with the table row.
 */
#include "app/tray_commands.h"

#include <array>

namespace {

using K = CommandKind;
using C = TrayCommand;
using W = WindowId;

// Rows must stay in the enum's order, because CommandInfo indexes by the command's number; for
// example, row 3 must be ShowAll. Settings and Exit sit at the top level, so their Parent is
// empty.
constexpr std::array<TrayCommandInfo, TrayCommandCount> Commands = {{
    {C::AddRemind, K::Exclusive, "btnAddRemind", "btnAddItem", W::RemindEditor},
    {C::AddDaily, K::Exclusive, "btnAddDaily", "btnAddItem", W::EverydayEditor},
    {C::AddBirthday, K::Exclusive, "btnAddBirthday", "btnAddItem", W::BirthdayEditor},
    {C::ShowAll, K::Exclusive, "btnShowAll", "btnShowItems", W::MonthCalendar},
    {C::ShowRemind, K::Exclusive, "btnShowRemind", "btnShowItems", W::RemindList},
    {C::ShowDaily, K::Exclusive, "btnShowDaily", "btnShowItems", W::EverydayList},
    {C::ShowBirthday, K::Exclusive, "btnShowBirthday", "btnShowItems", W::BirthdayList},
    {C::TodayHolidays, K::TodayHolidays, "btnTodayHolidays", "btnFeatures", W::WorldHolidays},
    {C::ShowCalendar, K::Single, "btnCalendar", "btnFeatures", W::YearCalendar},
    {C::ShutDown, K::Exclusive, "btnShutDown", "btnFeatures", W::Shutdown},
    {C::WallpaperChanger, K::Single, "btnWallpaperChanger", "btnFeatures", W::Wallpaper},
    {C::HelpTopics, K::Help, "btnHelpTopics", "btnHelp", W::None},
    {C::About, K::Modal, "btnAbout", "btnHelp", W::About},
    {C::Settings, K::Exclusive, "btnSettings", "", W::Settings},
    {C::Exit, K::Exit, "btnExit", "", W::None},
}};

} // namespace

const TrayCommandInfo& CommandInfo(TrayCommand command)
{
    // There is no range check here, so command must be one of the listed enumerators.
    return Commands[std::size_t(command)];
}

std::optional<TrayCommand> CommandForDblClick(int dblClickAction)
{
    // A stored setting out of range gives no command, so it never reaches the unchecked index in
    // CommandInfo.
    if (dblClickAction < 0 || dblClickAction >= TrayCommandCount)
        return std::nullopt;
    return TrayCommand(dblClickAction);
}

std::optional<TrayCommand> CommandForEntry(std::string_view entry)
{
    for (const TrayCommandInfo& info : Commands) {
        // Only Entry is compared, so a submenu name such as btnAddItem finds nothing; the first
        // matching row wins.
        if (info.Entry == entry)
            return info.Command;
    }
    return std::nullopt;
}

std::vector<std::string_view> TrayDefaultEntries(int dblClickAction)
{
    const std::optional<TrayCommand> command = CommandForDblClick(dblClickAction);
    if (!command)
        return {};
    const TrayCommandInfo& info = CommandInfo(*command);
    // Example: setting 13 (Settings) has an empty Parent and gives only btnSettings, while setting
    // 0 gives btnAddItem, then btnAddRemind.
    if (info.Parent.empty())
        return {info.Entry};
    return {info.Parent, info.Entry};
}
