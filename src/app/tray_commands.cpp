#include "app/tray_commands.h"

#include <array>

namespace {

using K = CommandKind;
using C = TrayCommand;

constexpr std::array<TrayCommandInfo, TrayCommandCount> Commands = {{
    {C::AddRemind, K::Exclusive, "btnAddRemind", "btnAddItem", 2},
    {C::AddDaily, K::Exclusive, "btnAddDaily", "btnAddItem", 3},
    {C::AddBirthday, K::Exclusive, "btnAddBirthday", "btnAddItem", 4},
    {C::ShowAll, K::Exclusive, "btnShowAll", "btnShowItems", 22},
    {C::ShowRemind, K::Exclusive, "btnShowRemind", "btnShowItems", 5},
    {C::ShowDaily, K::Exclusive, "btnShowDaily", "btnShowItems", 6},
    {C::ShowBirthday, K::Exclusive, "btnShowBirthday", "btnShowItems", 7},
    {C::TodayHolidays, K::TodayHolidays, "btnTodayHolidays", "btnFeatures", 19},
    {C::ShowCalendar, K::Single, "btnCalendar", "btnFeatures", 18},
    {C::ShutDown, K::Exclusive, "btnShutDown", "btnFeatures", 16},
    {C::WallpaperChanger, K::Single, "btnWallpaperChanger", "btnFeatures", 21},
    {C::HelpTopics, K::Help, "btnHelpTopics", "btnHelp", 0},
    {C::About, K::Modal, "btnAbout", "btnHelp", 13},
    {C::Settings, K::Exclusive, "btnSettings", "", 14},
    {C::Exit, K::Exit, "btnExit", "", 0},
}};

} // namespace

const TrayCommandInfo& CommandInfo(TrayCommand command)
{
    return Commands[std::size_t(command)];
}

std::optional<TrayCommand> CommandForDblClick(int dblClickAction)
{
    if (dblClickAction < 0 || dblClickAction >= TrayCommandCount)
        return std::nullopt;
    return TrayCommand(dblClickAction);
}

std::optional<TrayCommand> CommandForEntry(std::string_view entry)
{
    for (const TrayCommandInfo& info : Commands) {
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
    if (info.Parent.empty())
        return {info.Entry};
    return {info.Parent, info.Entry};
}
