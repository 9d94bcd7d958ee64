/*
 * Lists every daily item in the shared list window. The layout passes no picker format, so there
 * is no date filter, and it asks for the Play and Stop buttons. Each fill builds the grid from the
 * store's daily items and the remembered focus row. Edit and Delete get a finder that looks the
 * row's item up in the store again only when called.
 */
#include "editors/ui/everyday_list.h"

#include "ui/program.h"

EverydayList::EverydayList(Program& program)
    : ItemListWindow(program, {"EverydayList", "Show Daily Items", QSize(480, 365), EverydayColumns, nullptr, true})
{
    // Every new list window starts its focus at the first row. BeginEdit later records the row an
    // edit began from.
    program.Store->EverydayFocusIndex = 0;
}

const std::vector<LanguageBinding>& EverydayList::LanguageBindings()
{
    static const std::vector<LanguageBinding> bindings = ListLanguageBindings(126, false);
    return bindings;
}

const std::vector<ColorBinding>& EverydayList::ColorBindings()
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

void EverydayList::FillEverydayGrid()
{
    const ItemStore& store = *program_->Store;
    grid_ = FillEverydayRows(store.Everydays(), store.EverydayFocusIndex);
    // An empty daily list keeps whatever lblNoItems holds.
    ShowGrid(grid_, std::nullopt);
}

std::function<int()> EverydayList::ItemFinder(int row) const
{
    const std::optional<ListedItem<Everyday>> listed = ItemAtRow(grid_, row);
    if (!listed)
        return {};
    // The finder captures the store pointer and a copy of the listed item, so it can be called
    // after the grid has been refilled.
    return [store = program_->Store.get(), listed = *listed] { return CurrentIndexOf(store->Everydays(), listed); };
}

void EverydayList::BeginEdit(int index, int row)
{
    // The editor reads this index when it opens. The focus row is given to the next fill.
    program_->Store->EditEverydayIndex = index;
    program_->Store->EverydayFocusIndex = row;
}

QDialog* EverydayList::Editor()
{
    return program_->Windows().Get<QDialog>(WindowId::EverydayEditor);
}

SaveOutcome EverydayList::DeleteItem(int index)
{
    return program_->Store->DeleteEveryday(index);
}

std::optional<std::string> EverydayList::RowSound(int row) const
{
    // When the rules give nothing for the row, Play does nothing.
    return EverydayRowSound(grid_, row);
}
