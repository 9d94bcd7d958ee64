/*
 * Builds the birthday list grid: for each kept entry, four texts (date with weekday, year, name,
 * picture), its list index and a copy of the record, then the row to select.
 */
#include "editors/birthday_list_rules.h"

#include "editors/list_texts.h"

BirthdayGrid FillBirthdayRows(const std::vector<Birthday>& birthdays, const LanguageTable& table,
                              const std::optional<CalendarDate>& chosenDate, int currentYear, int focusIndex)
{
    BirthdayGrid grid;
    grid.Columns = int(BirthdayColumns.size());
    // With a chosen date the number of matches is not known in advance, so nothing is reserved.
    const std::size_t most = chosenDate ? 0 : birthdays.size();
    grid.Cells.reserve(most * BirthdayColumns.size());
    grid.RowMap.reserve(most);
    grid.Records.reserve(most);
    for (std::size_t i = 0; i < birthdays.size(); ++i) {
        const Birthday& b = birthdays[i];
        // Only month and day are compared, so entries of every year match, holidays included.
        if (chosenDate && !(b.Month == chosenDate->Month && b.Day == chosenDate->Day))
            continue;
        grid.Cells.push_back(BirthdayDateText(b, currentYear, table));
        grid.Cells.push_back(BirthdayYearText(b, table));
        grid.Cells.push_back(b.Name);
        grid.Cells.push_back(PictureDisplayName(b.Picture));
        grid.RowMap.push_back(int(i));
        grid.Records.push_back(b);
    }
    // The focus index is matched against row numbers; when a date filter is on, these can differ
    // from list indices.
    grid.SelectedRow = SelectedRowForFocus(focusIndex, grid.RowCount());
    return grid;
}
