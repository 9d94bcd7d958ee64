#pragma once

#include "editors/item_grid.h"
#include "store/records.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

// The daily list (EverydayList): time, title, a "+" per day Sunday..Saturday, sound.
inline constexpr std::array<GridColumn, 10> EverydayColumns = {
    {{10, 41}, {104, 167}, {40, 22}, {41, 22}, {42, 22}, {43, 22}, {44, 22}, {45, 22}, {46, 22}, {47, 90}}};
inline constexpr int EverydayFirstDayColumn = 2;
inline constexpr int EverydaySoundColumn = 9;

using EverydayGrid = ItemGrid<Everyday>;

// FillEverydayGrid's rows: row i holds item i.
EverydayGrid FillEverydayRows(const std::vector<Everyday>& everydays, int focusIndex);

// The sound Play previews for a row, as in the remind list.
std::optional<std::string> EverydayRowSound(const EverydayGrid& grid, int row);
