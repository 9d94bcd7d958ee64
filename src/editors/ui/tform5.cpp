/*
 * The reminder list window is an ItemListWindow with the remind columns and a day.month.year date
 * format. It fills its grid from the store's reminders, either all of them or those of the chosen
 * date. The base class drives editing and deleting through the overrides here, which map grid rows
 * to store indexes and hand the remind edit index and focus row to Form2.
 */
#include "editors/ui/tform5.h"

#include "app/ui/tform1.h"

TForm5::TForm5(TForm1* form1)
    : ItemListWindow(form1, {"TForm5", "Show Remind Items", QSize(534, 428), RemindColumns, "dd.MM.yyyy", true})
{
    // Each new window starts with the focus on the first row.
    form1->Store->RemindFocusIndex = 0;
}

const std::vector<LanguageBinding>& TForm5::LanguageBindings()
{
    static const std::vector<LanguageBinding> bindings = ListLanguageBindings(118, true);
    return bindings;
}

const std::vector<ColorBinding>& TForm5::ColorBindings()
{
    static const std::vector<ColorBinding> bindings = {
        {"dxfBackGround", ColorBinding::Background},
        {"lblAllItems", ColorBinding::LabelText},
        {"lblChosenDate", ColorBinding::LabelText},
        {"lblNoItems", ColorBinding::LabelText},
        {"StringGrid01", ColorBinding::FixedColor},
        {"StringGrid01", ColorBinding::CellColor},
        {"StringGrid01", ColorBinding::GridText},
        {"StringGrid02", ColorBinding::FixedColor},
        {"StringGrid02", ColorBinding::GridText},
    };
    return bindings;
}

void TForm5::FillRemindGrid()
{
    const ItemStore& store = *form1_->Store;
    const std::optional<CalendarDate> day = ChosenDate();
    // grid_ keeps the rows as shown, so later row lookups and sound previews read the same rows
    // the user sees.
    grid_ = FillRemindRows(store.Reminds(), form1_->Language, day, store.RemindFocusIndex);
    ShowGrid(grid_, NoItemsEntry(day.has_value()));
}

std::function<int()> TForm5::ItemFinder(int row) const
{
    const std::optional<ListedItem<Remind>> listed = ItemAtRow(grid_, row);
    // A row outside the listed items gets an empty finder.
    if (!listed)
        return {};
    // The finder captures the listed item rather than its index and looks it up again when called,
    // so it still finds the item after the store has shifted; the store must outlive the finder.
    return [store = form1_->Store.get(), listed = *listed] { return CurrentIndexOf(store->Reminds(), listed); };
}

void TForm5::BeginEdit(int index, int row)
{
    form1_->Store->EditRemindIndex = index;
    form1_->Store->RemindFocusIndex = row;
}

QDialog* TForm5::Editor() const
{
    return form1_->Form2;
}

SaveOutcome TForm5::DeleteItem(int index)
{
    return form1_->Store->DeleteRemind(index);
}

std::optional<std::string> TForm5::RowSound(int row) const
{
    return RemindRowSound(grid_, row);
}
