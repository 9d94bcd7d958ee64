#pragma once

#include "editors/calendar_date.h"
#include "editors/item_grid.h"
#include "editors/ui/item_grid_model.h"
#include "store/item_store.h"
#include "ui/language_binding.h"

#include <QDialog>

#include <functional>
#include <optional>
#include <span>
#include <string>

class DialogFrame;
class QDateEdit;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QTableView;
class QTableWidget;
class QTimer;
class Program;

// How one list window is built.
struct ItemListLayout {
    const char* Name;    // objectName, "RemindList"
    const char* Caption; // the design caption
    QSize ClientSize;
    std::span<const GridColumn> Columns;
    const char* PickerFormat = nullptr; // the date filter's picker format; none: no filter
    bool Sound = false;                 // Play and Stop for the selected item's sound
};

// What the three item lists share: the heading and item grids, the text
// shown instead of an empty list, Add, Edit, Delete and Ok, the optional date
// filter and sound buttons, and the corner frame. A row always acts on the
// item it showed, found again by value, so the check timer removing
// reminders meanwhile never makes Edit or Delete reach another item.
class ItemListWindow : public QDialog {
    Q_OBJECT
public:
    // The texts every list takes: its caption, the empty-list label and the
    // buttons, and with a date filter its group and two labels.
    static std::vector<LanguageBinding> ListLanguageBindings(int captionEntry, bool dateFilter);

    QTableWidget* StringGrid02 = nullptr; // the column headings
    QTableView* StringGrid01 = nullptr;   // one row per listed item, through Model()
    QLabel* lblNoItems = nullptr;
    QPushButton* btnAdd = nullptr;
    QPushButton* btnEdit = nullptr;
    QPushButton* btnDelete = nullptr;
    QPushButton* btnOk = nullptr;
    // The date filter; null in a window without one.
    QGroupBox* grBoxDate = nullptr;
    QRadioButton* rbtnAll = nullptr;
    QLabel* lblAllItems = nullptr;
    QRadioButton* rbtnCurrent = nullptr;
    QLabel* lblChosenDate = nullptr;
    QDateEdit* DateTimePicker01 = nullptr;
    // The sound buttons; null in a window without sounds.
    QPushButton* btnPlay = nullptr;
    QPushButton* btnStop = nullptr;
    QTimer* tmrShow = nullptr;
    QTimer* tmrClose = nullptr;

    ItemGridModel* Model() const { return model_; }
    // -1 while nothing is selected.
    int SelectedRow() const;

    // Refills from the main window's list and selects the row of the kind's
    // focus index.
    virtual void Fill() = 0;
    // Refills after the list changed under the window: the item that was
    // selected stays selected, or the row where it was when it is gone.
    void RefillKeepingSelection();

protected:
    ItemListWindow(Program& program, const ItemListLayout& layout);

    // The day the filter chose; none for all items (and without a filter).
    std::optional<CalendarDate> ChosenDate() const;

    // Shows the rules' grid; noItemsEntry is the text for an empty list (none
    // keeps the label's text).
    template <class Item>
    void ShowGrid(const ItemGrid<Item>& grid, std::optional<int> noItemsEntry)
    {
        model_->SetGrid(grid);
        ShowRows(grid.SelectedRow, noItemsEntry);
    }

    // What each kind adds to the pattern:
    // the index, at the time of the call, of the item a row shows; -1 once it
    // is gone. Empty for a row outside the grid.
    virtual std::function<int()> ItemFinder(int row) const = 0;
    // Sets the kind's edit index and focus index before its editor edits.
    virtual void BeginEdit(int index, int row) = 0;
    virtual QDialog* Editor() = 0;
    virtual SaveOutcome DeleteItem(int index) = 0;
    virtual const char* FileName() const = 0;
    // The sound Play previews for a row.
    virtual std::optional<std::string> RowSound(int row) const;

    void showEvent(QShowEvent* event) override;
    void done(int result) override;

    Program* program_;

private:
    void MakeDateFilter(const char* pickerFormat);
    void ShowRows(int selectedRow, std::optional<int> noItemsEntry);
    void SelectRow(int row);
    void FitColumns();
    void WriteHeadings();
    bool GridShowing() const;
    void RefreshMonthCalendar();

    void btnAddClick();
    void btnEditClick();
    void btnDeleteClick();
    void btnPlayClick();
    void btnStopClick();

    std::span<const GridColumn> columns_;
    ItemGridModel* model_ = nullptr;
    DialogFrame* frame_ = nullptr;
};
