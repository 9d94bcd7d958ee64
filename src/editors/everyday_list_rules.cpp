/*
 * Builds the daily list grid: for each item, the time, the title, seven day cells holding "+"
 * where the day's flag is 1, and the sound's display name, with each row keeping the item's index
 * and a copy of it.
 */
#include "editors/everyday_list_rules.h"

#include "editors/list_texts.h"
#include "scheduler/sound_choice.h"

EverydayGrid FillEverydayRows(const std::vector<Everyday>& everydays, int focusIndex)
{
    EverydayGrid grid;
    grid.Columns = int(EverydayColumns.size());
    grid.Cells.reserve(everydays.size() * EverydayColumns.size());
    grid.RowMap.reserve(everydays.size());
    grid.Records.reserve(everydays.size());
    for (std::size_t i = 0; i < everydays.size(); ++i) {
        const Everyday& e = everydays[i];
        grid.Cells.push_back(TimeText(e.Hour, e.Minute));
        grid.Cells.push_back(e.Title);
        // Days run 1 = Sunday .. 7 = Saturday and fill columns 2..8.
        for (int day = 1; day <= 7; ++day)
            grid.Cells.push_back(e.DayFlag(day) == 1 ? "+" : "");
        grid.Cells.push_back(SoundDisplayName(e.Sound));
        grid.RowMap.push_back(int(i));
        grid.Records.push_back(e);
    }
    grid.SelectedRow = SelectedRowForFocus(focusIndex, grid.RowCount());
    return grid;
}

std::optional<std::string> EverydayRowSound(const EverydayGrid& grid, int row)
{
    // Cell returns empty for a row outside the grid, so Records is indexed only for a valid row;
    // the path comes from the record copy, not from the displayed name.
    if (grid.Cell(row, EverydaySoundColumn).empty())
        return std::nullopt;
    return grid.Records[row].Sound;
}
