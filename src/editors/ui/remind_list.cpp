/*
 * Supplies the reminder specifics to the shared list window: a layout with the date filter and
 * sound buttons, the binding tables, filling from the store's reminders, and the hooks that Edit,
 * Delete and Play go through. grid_ holds the rows last shown, and each hook reads it by row.
 */
#include "editors/ui/remind_list.h"

#include "ui/program.h"

RemindList::RemindList(Program& program)
    : ItemListWindow(program, {"RemindList", "Show Remind Items", QSize(534, 428), RemindColumns, "dd.MM.yyyy", true})
{
    // The first Fill is passed a focus index of 0.
    program.Store->RemindFocusIndex = 0;
}

const std::vector<LanguageBinding>& RemindList::LanguageBindings()
{
    // Entry 118 is the caption; true adds the date filter's group and label texts.
    static const std::vector<LanguageBinding> bindings = ListLanguageBindings(118, true);
    return bindings;
}

const std::vector<ColorBinding>& RemindList::ColorBindings()
{
    // StringGrid01 is listed three times, once for each colour role it takes.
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

void RemindList::FillRemindGrid()
{
    const ItemStore& store = *program_->Store;
    const std::optional<CalendarDate> day = ChosenDate();
    // An empty day lists all reminders, and the empty-list text is picked by whether a day is
    // chosen.
    grid_ = FillRemindRows(store.Reminds(), program_->Language, day, store.RemindFocusIndex);
    ShowGrid(grid_, NoItemsEntry(day.has_value()));
}

std::function<int()> RemindList::ItemFinder(int row) const
{
    const std::optional<ListedItem<Remind>> listed = ItemAtRow(grid_, row);
    if (!listed)
        return {};
    // Captures the store pointer and a copy of the listed item, so the index is looked up at call
    // time, after any removal by the check timer.
    return [store = program_->Store.get(), listed = *listed] { return CurrentIndexOf(store->Reminds(), listed); };
}

void RemindList::BeginEdit(int index, int row)
{
    program_->Store->EditRemindIndex = index;
    // The row becomes the focus index, so the next Fill is given the row the user edited.
    program_->Store->RemindFocusIndex = row;
}

QDialog* RemindList::Editor()
{
    return program_->Windows().Get<QDialog>(WindowId::RemindEditor);
}

SaveOutcome RemindList::DeleteItem(int index)
{
    return program_->Store->DeleteRemind(index);
}

std::optional<std::string> RemindList::RowSound(int row) const
{
    return RemindRowSound(grid_, row);
}
