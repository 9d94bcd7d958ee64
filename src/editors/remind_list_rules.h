#pragma once

#include "editors/calendar_date.h"
#include "editors/item_grid.h"
#include "settings/language_table.h"
#include "store/records.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

// The remind list (RemindList): date with weekday, time, title, sound.
inline constexpr std::array<GridColumn, 4> RemindColumns = {{{15, 96}, {10, 41}, {104, 237}, {47, 136}}};
inline constexpr int RemindSoundColumn = 3;

using RemindGrid = ItemGrid<Remind>;

// FillRemindGrid's rows: every reminder in list order, or with a chosen date
// only those of that year, month and day.
RemindGrid FillRemindRows(const std::vector<Remind>& reminds, const LanguageTable& table,
                          const std::optional<CalendarDate>& chosenDate, int focusIndex);

// The sound Play previews for a row: the row's stored sound when its sound
// column shows a name; nothing otherwise or outside the grid.
std::optional<std::string> RemindRowSound(const RemindGrid& grid, int row);
