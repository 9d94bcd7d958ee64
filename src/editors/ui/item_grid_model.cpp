/*
 * Holds the grid as one flat row-major list of cell texts plus a row map from each grid row to its
 * item's index in the list. The row count comes from the row map alone, not from the number of
 * cells.
 */
#include "editors/ui/item_grid_model.h"

#include <algorithm>

ItemGridModel::ItemGridModel(int columns, QObject* parent)
    : QAbstractTableModel(parent)
    , columns_(columns)
{
}

void ItemGridModel::SetRows(const std::vector<std::string>& cells, const std::vector<int>& rowMap)
{
    // A full reset rather than row inserts, because the whole grid changes at once.
    beginResetModel();
    cells_.clear();
    cells_.reserve(cells.size());
    for (const std::string& cell : cells)
        cells_.push_back(QString::fromStdString(cell));
    rowMap_ = rowMap;
    endResetModel();
}

int ItemGridModel::RowOfItem(int index) const
{
    const auto found = std::find(rowMap_.begin(), rowMap_.end(), index);
    // This is a linear search. If an index appears twice, the first row wins.
    return found == rowMap_.end() ? -1 : int(found - rowMap_.begin());
}

int ItemGridModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(rowMap_.size());
}

int ItemGridModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : columns_;
}

QVariant ItemGridModel::data(const QModelIndex& index, int role) const
{
    if (role != Qt::DisplayRole || !index.isValid())
        return {};
    // In a 4-column grid, row 2, column 1 is cell 2 * 4 + 1 = 9. A cell past the end of the list
    // shows empty.
    const std::size_t cell = std::size_t(index.row()) * std::size_t(columns_) + std::size_t(index.column());
    return cell < cells_.size() ? QVariant(cells_[cell]) : QVariant();
}
