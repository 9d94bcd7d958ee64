/*
 * The daily-items list window has no date format and no chosen-date filter, so its grid always
 * lists every daily item. Its overrides follow the remind window's pattern, with Form3 as the
 * editor and the store's everyday edit and focus indexes.
 */
#include "editors/ui/tform6.h"

#include "app/ui/tform1.h"

TForm6::TForm6(TForm1* form1)
    : ItemListWindow(form1, {"TForm6", "Show Daily Items", QSize(480, 365), EverydayColumns, nullptr, true})
{
    // Each new window starts with the focus on the first row.
    form1->Store->EverydayFocusIndex = 0;
}

const std::vector<LanguageBinding>& TForm6::LanguageBindings()
{
    static const std::vector<LanguageBinding> bindings = ListLanguageBindings(126, false);
    return bindings;
}

const std::vector<ColorBinding>& TForm6::ColorBindings()
{
    // The item grid's fixed colour stays as built here.
    static const std::vector<ColorBinding> bindings = {
        {"dxfBackGround", ColorBinding::Background},
        {"lblNoItems", ColorBinding::LabelText},
        {"StringGrid01", ColorBinding::CellColor},
        {"StringGrid01", ColorBinding::GridText},
        {"StringGrid02", ColorBinding::FixedColor},
        {"StringGrid02", ColorBinding::GridText},
    };
    return bindings;
}

void TForm6::FillEverydayGrid()
{
    const ItemStore& store = *form1_->Store;
    // No chosen date is passed, unlike the dated lists.
    grid_ = FillEverydayRows(store.Everydays(), store.EverydayFocusIndex);
    // An empty daily list keeps whatever lblNoItems holds.
    ShowGrid(grid_, std::nullopt);
}

std::function<int()> TForm6::ItemFinder(int row) const
{
    const std::optional<ListedItem<Everyday>> listed = ItemAtRow(grid_, row);
    // A row outside the listed items gets an empty finder.
    if (!listed)
        return {};
    // Captures the item itself and finds its current index only when called, so a store that
    // changed in between still yields the right item.
    return [store = form1_->Store.get(), listed = *listed] { return CurrentIndexOf(store->Everydays(), listed); };
}

void TForm6::BeginEdit(int index, int row)
{
    form1_->Store->EditEverydayIndex = index;
    // The row is kept so the refilled grid can put the focus back on it after the edit.
    form1_->Store->EverydayFocusIndex = row;
}

QDialog* TForm6::Editor() const
{
    return form1_->Form3;
}

SaveOutcome TForm6::DeleteItem(int index)
{
    return form1_->Store->DeleteEveryday(index);
}

std::optional<std::string> TForm6::RowSound(int row) const
{
    return EverydayRowSound(grid_, row);
}
