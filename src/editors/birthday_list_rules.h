#pragma once

#include "editors/calendar_date.h"
#include "editors/item_grid.h"
#include "settings/language_table.h"
#include "store/records.h"

#include <array>
#include <optional>
#include <vector>

// The birthday/holiday list (BirthdayList): day and month with the weekday of the
// current year, year (or "Holiday"), name, picture.
inline constexpr std::array<GridColumn, 4> BirthdayColumns = {{{14, 67}, {237, 39}, {6, 237}, {58, 109}}};

using BirthdayGrid = ItemGrid<Birthday>;

// FillBirthdayGrid's rows: every entry in list order, or with a chosen date
// only the entries of its month and day, whatever their year.
BirthdayGrid FillBirthdayRows(const std::vector<Birthday>& birthdays, const LanguageTable& table,
                              const std::optional<CalendarDate>& chosenDate, int currentYear, int focusIndex);
