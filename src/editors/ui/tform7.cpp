/*
 * The birthday and holiday list window has a day.month format without a year. It fills from the
 * store's birthdays, either all of them or those of the chosen date. Its overrides follow the
 * other list windows: Form4 is the editor, and the store holds the birthday edit and focus
 * indexes.
 */
#include "editors/ui/tform7.h"

#include "app/ui/tform1.h"

TForm7::TForm7(TForm1* form1)
    : ItemListWindow(form1, {"TForm7", "Show Birthday/Holiday Items", QSize(475, 428), BirthdayColumns, "dd.MM"})
{
    // Each new window starts with the focus on the first row.
    form1->Store->BirthdayFocusIndex = 0;
}

const std::vector<LanguageBinding>& TForm7::LanguageBindings()
{
    static const std::vector<LanguageBinding> bindings = ListLanguageBindings(127, true);
    return bindings;
}

const std::vector<ColorBinding>& TForm7::ColorBindings()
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

void TForm7::FillBirthdayGrid()
{
    const ItemStore& store = *form1_->Store;
    const std::optional<CalendarDate> day = ChosenDate();
    // The current year is read from the form's clock at each fill, so a refill after the year
    // turns uses the new year.
    grid_ = FillBirthdayRows(store.Birthdays(), form1_->Language, day, form1_->Now().Year, store.BirthdayFocusIndex);
    ShowGrid(grid_, NoItemsEntry(day.has_value()));
}

std::function<int()> TForm7::ItemFinder(int row) const
{
    const std::optional<ListedItem<Birthday>> listed = ItemAtRow(grid_, row);
    // A row outside the listed items gets an empty finder.
    if (!listed)
        return {};
    // Captures the item and looks up its current index when called, so it survives changes to the
    // store in between.
    return [store = form1_->Store.get(), listed = *listed] { return CurrentIndexOf(store->Birthdays(), listed); };
}

void TForm7::BeginEdit(int index, int row)
{
    form1_->Store->EditBirthdayIndex = index;
    // Stores the item's index for Form4 and the grid row for refocusing after the refill.
    form1_->Store->BirthdayFocusIndex = row;
}

QDialog* TForm7::Editor() const
{
    return form1_->Form4;
}

SaveOutcome TForm7::DeleteItem(int index)
{
    return form1_->Store->DeleteBirthday(index);
}
