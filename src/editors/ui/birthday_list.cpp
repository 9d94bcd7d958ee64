/*
 * Lists the birthdays and holidays in the shared list window, either all of them or only those on
 * the picker's day and month when "Chosen date" is checked. Each fill builds the grid from the
 * store's birthdays, the current year and the remembered focus row, then hands it to ShowGrid.
 * Edit and Delete get a finder that looks the row's item up again in the store only when it is
 * called, so an item that moved or vanished in the meantime is not mistaken for another.
 */
#include "editors/ui/birthday_list.h"

#include "ui/program.h"

BirthdayList::BirthdayList(Program& program)
    : ItemListWindow(program, {"BirthdayList", "Show Birthday/Holiday Items", QSize(475, 428), BirthdayColumns, "dd.MM"})
{
    // Every new list window starts its focus at the first row. BeginEdit later records the row
    // that an edit began from.
    program.Store->BirthdayFocusIndex = 0;
}

const std::vector<LanguageBinding>& BirthdayList::LanguageBindings()
{
    static const std::vector<LanguageBinding> bindings = ListLanguageBindings(127, true);
    return bindings;
}

const std::vector<ColorBinding>& BirthdayList::ColorBindings()
{
    static const std::vector<ColorBinding> bindings = {
        {"dxfBackGround", ColorBinding::Background},
        {"lblAllItems", ColorBinding::LabelText},
        {"lblChosenDate", ColorBinding::LabelText},
        {"lblNoItems", ColorBinding::LabelText},
        {"StringGrid01", ColorBinding::CellColor},
        {"StringGrid01", ColorBinding::GridText},
        {"StringGrid02", ColorBinding::FixedColor},
        {"StringGrid02", ColorBinding::GridText},
    };
    return bindings;
}

void BirthdayList::FillBirthdayGrid()
{
    const ItemStore& store = *program_->Store;
    const std::optional<CalendarDate> day = ChosenDate();
    // The focus index, set at construction or by the last BeginEdit, goes to the rules together
    // with the chosen day and the year.
    grid_ = FillBirthdayRows(store.Birthdays(), program_->Language, day, program_->Now().Year, store.BirthdayFocusIndex);
    ShowGrid(grid_, NoItemsEntry(day.has_value()));
}

std::function<int()> BirthdayList::ItemFinder(int row) const
{
    const std::optional<ListedItem<Birthday>> listed = ItemAtRow(grid_, row);
    if (!listed)
        return {};
    return [store = program_->Store.get(), listed = *listed] { return CurrentIndexOf(store->Birthdays(), listed); };
}

void BirthdayList::BeginEdit(int index, int row)
{
    program_->Store->EditBirthdayIndex = index;
    program_->Store->BirthdayFocusIndex = row;
}

QDialog* BirthdayList::Editor()
{
    return program_->Windows().Get<QDialog>(WindowId::BirthdayEditor);
}

SaveOutcome BirthdayList::DeleteItem(int index)
{
    return program_->Store->DeleteBirthday(index);
}
