/*
 * Row arithmetic shared by the list grids.
 */
#include "editors/item_grid.h"

#include <algorithm>

int ItemGridHeight(int rowCount)
{
    // Example: 20 rows are clamped to 13, giving 21 * 13 + 3 = 276 pixels.
    return 21 * std::clamp(rowCount, 0, GridVisibleRows) + 3;
}

int RowAfterDelete(int deletedRow, int rowCount)
{
    if (rowCount <= 0)
        return -1;
    // Example: deleting row 4 of five leaves four rows, so the selection moves to row 3.
    return std::clamp(deletedRow, 0, rowCount - 1);
}

int NoItemsEntry(bool chosenDateOnly)
{
    return chosenDateOnly ? 122 : 121;
}

int SelectedRowForFocus(int focusIndex, int rowCount)
{
    if (rowCount <= 0)
        return -1;
    return focusIndex >= 0 && focusIndex < rowCount ? focusIndex : 0;
}
