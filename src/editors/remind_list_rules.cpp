/*
 * Turns the reminders into the remind grid's rows, optionally only those on one chosen date. Each
 * row gets four cell texts, the index of its reminder in the full list, and a copy of the
 * reminder, in parallel arrays. RemindRowSound then reads a row's stored sound only when the cell
 * shows one.
 */
#include "editors/remind_list_rules.h"

#include "editors/list_texts.h"
#include "scheduler/sound_choice.h"

RemindGrid FillRemindRows(const std::vector<Remind>& reminds, const LanguageTable& table,
                          const std::optional<CalendarDate>& chosenDate, int focusIndex)
{
    RemindGrid grid;
    grid.Columns = int(RemindColumns.size());
    // Reserves for every reminder only when unfiltered; with a chosen date the final count is
    // unknown and nothing is reserved.
    const std::size_t most = chosenDate ? 0 : reminds.size();
    grid.Cells.reserve(most * RemindColumns.size());
    grid.RowMap.reserve(most);
    grid.Records.reserve(most);
    for (std::size_t i = 0; i < reminds.size(); ++i) {
        const Remind& r = reminds[i];
        // All three fields must match; any other reminder is skipped and gets no row.
        if (chosenDate && !(r.Year == chosenDate->Year && r.Month == chosenDate->Month && r.Day == chosenDate->Day))
            continue;
        grid.Cells.push_back(RemindDateText(r, table));
        grid.Cells.push_back(TimeText(r.Hour, r.Minute));
        grid.Cells.push_back(r.Title);
        grid.Cells.push_back(SoundDisplayName(r.Sound));
        // RowMap links the grid row back to the reminder's index in the full list, which differs
        // from the row when filtering.
        grid.RowMap.push_back(int(i));
        grid.Records.push_back(r);
    }
    // The selected row follows the focus index, within the number of rows actually filled.
    grid.SelectedRow = SelectedRowForFocus(focusIndex, grid.RowCount());
    return grid;
}

std::optional<std::string> RemindRowSound(const RemindGrid& grid, int row)
{
    // An empty sound column means nothing to play, even if a sound path is stored.
    if (grid.Cell(row, RemindSoundColumn).empty())
        return std::nullopt;
    // Records is indexed only after the sound cell was found non-empty.
    return grid.Records[row].Sound;
}
