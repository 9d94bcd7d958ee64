#pragma once

#include "editors/find_item.h"

#include <optional>
#include <string>
#include <vector>

// The rows of a list window's item grid, built in one go for a model to show.
// Each row keeps the index of its item and a copy of the record it shows, so
// an Edit, a Delete or a Play acts on the item the user saw even when the
// list changed since the grid was filled.
template <class Item>
struct ItemGrid {
    int Columns = 0;
    std::vector<std::string> Cells; // row by row, Columns texts each
    std::vector<int> RowMap;        // the item's index in its list, per row
    std::vector<Item> Records;      // the item each row shows, as it was at the fill
    int SelectedRow = -1;           // -1 when nothing is listed

    int RowCount() const { return int(RowMap.size()); }
    bool Empty() const { return RowMap.empty(); }

    // The text of a cell; empty outside the grid.
    const std::string& Cell(int row, int column) const
    {
        static const std::string none;
        if (row < 0 || row >= RowCount() || column < 0 || column >= Columns)
            return none;
        return Cells[std::size_t(row) * std::size_t(Columns) + std::size_t(column)];
    }
};

// A column of a list: its heading's language entry and its width in pixels.
struct GridColumn {
    int HeadingEntry = 0;
    int Width = 0;
};

// The item a row shows, as the grid was filled.
template <class Item>
struct ListedItem {
    int Index = -1;
    Item Record;
};

// Nothing for a row outside the grid.
template <class Item>
std::optional<ListedItem<Item>> ItemAtRow(const ItemGrid<Item>& grid, int row)
{
    if (row < 0 || row >= grid.RowCount())
        return std::nullopt;
    return ListedItem<Item>{grid.RowMap[row], grid.Records[row]};
}

// Where a listed item is in the list now: its old index while that still
// holds it, else the first equal item, else -1 (it is gone).
template <class Item>
int CurrentIndexOf(const std::vector<Item>& list, const ListedItem<Item>& listed)
{
    return FindByValue(list, listed.Record, listed.Index);
}

// Rows are 20 pixels and a grid line 1; the grid shows at most 13 rows and
// scrolls past that.
inline constexpr int GridVisibleRows = 13;
int ItemGridHeight(int rowCount);

// After a delete: the same row number again, or the new last row when the
// deleted row was the last; -1 when the list is empty.
int RowAfterDelete(int deletedRow, int rowCount);

// lblNoItems of the remind and birthday lists: entry 121 for all items, 122
// for a chosen date. The daily list leaves the label's text as it is.
int NoItemsEntry(bool chosenDateOnly);

// The row a fill selects: the one whose number is the kind's focus index, row
// 0 when no row has that number, -1 for an empty grid.
int SelectedRowForFocus(int focusIndex, int rowCount);

// The delete question, asked with OK and Cancel.
inline constexpr int DeleteQuestionEntry = 125;
