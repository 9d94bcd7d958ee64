#pragma once

#include "settings/language_table.h"
#include "store/records.h"

#include <array>
#include <span>
#include <string>
#include <vector>

// The list of the passed-items window: a one-row heading grid above a grid of
// one row per passed item, three columns each (kind, date/time, title).
inline constexpr std::array<int, 3> PassedHeadingColumnWidths = {84, 84, 293};
inline constexpr std::array<int, 3> PassedGridColumnWidths = {84, 84, 289};
inline constexpr int PassedGridRowHeight = 20;
inline constexpr int PassedGridMaxHeight = 276; // shown when more than 13 rows; it scrolls

using PassedGridRow = std::array<std::string, 3>;

// Entries 221, 222 and 223.
PassedGridRow PassedGridHeadings(const LanguageTable& table);

// One row: the kind's word (88 one-time, 89 weekly, 56 birthday, 57 holiday),
// the moment ("07.03   09:05", "09:05", "15.03.1970", "15.03") and the title.
PassedGridRow PassedGridRowFor(const Gone& item, const LanguageTable& table);

// FillPassedGrid: a row per item, or the grid's single empty row when there is none.
std::vector<PassedGridRow> FillPassedGrid(std::span<const Gone> items, const LanguageTable& table);

// The height of the item grid for a number of rows: (row height + grid line)
// per row plus 3, and no more than PassedGridMaxHeight past 13 rows.
int PassedGridHeight(int rowCount);
