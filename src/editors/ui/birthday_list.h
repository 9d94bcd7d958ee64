/*
 * Declares the birthday list window. It gives the shared list window its fill, its row finder, its
 * editor and its delete. It keeps the last grid it filled so that a selected row can be matched
 * back to a stored item; write errors name Birthday.cw.
 */
#pragma once

#include "editors/birthday_list_rules.h"
#include "editors/ui/item_list_window.h"
#include "ui/color_binding.h"
#include "ui/language_binding.h"

#include <vector>

// "Show Birthday/Holiday Items": the birthdays and holidays, all or those of
// the chosen day and month.
class BirthdayList : public ItemListWindow {
    Q_OBJECT
public:
    explicit BirthdayList(Program& program);

    static const std::vector<LanguageBinding>& LanguageBindings();
    static const std::vector<ColorBinding>& ColorBindings();

    void FillBirthdayGrid();
    void Fill() override { FillBirthdayGrid(); }
    // The grid from the last fill. It is replaced whole on each fill.
    const BirthdayGrid& Grid() const { return grid_; }

protected:
    std::function<int()> ItemFinder(int row) const override;
    void BeginEdit(int index, int row) override;
    QDialog* Editor() override;
    SaveOutcome DeleteItem(int index) override;
    const char* FileName() const override { return "Birthday.cw"; }

private:
    BirthdayGrid grid_;
};
