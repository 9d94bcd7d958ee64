#pragma once

#include "editors/item_grid.h"

#include <QAbstractTableModel>
#include <QString>

#include <vector>

// The rows of a list window's item grid as a table for the view: a grid
// filled by the rules is handed over whole, so a refill is one model reset.
class ItemGridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    ItemGridModel(int columns, QObject* parent);

    template <class Item>
    void SetGrid(const ItemGrid<Item>& grid)
    {
        SetRows(grid.Cells, grid.RowMap);
    }

    // The row that shows the item at index in its list; -1 when none does.
    int RowOfItem(int index) const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

private:
    void SetRows(const std::vector<std::string>& cells, const std::vector<int>& rowMap);

    int columns_;
    std::vector<QString> cells_;
    std::vector<int> rowMap_;
};
