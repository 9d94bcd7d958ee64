/*
 * Declares the daily-item list window. It gives the shared list window its fill, row finder,
 * editor, delete and row sound. It keeps the last grid it filled so a selected row can be matched
 * to a stored item and its sound played; write errors name Everyday.cw.
 */
#pragma once

#include "editors/everyday_list_rules.h"
#include "editors/ui/item_list_window.h"
#include "ui/color_binding.h"
#include "ui/language_binding.h"

#include <vector>

// "Show Daily Items": every daily item with its days of the week, and its
// sound to preview.
class EverydayList : public ItemListWindow {
    Q_OBJECT
public:
    explicit EverydayList(Program& program);

    static const std::vector<LanguageBinding>& LanguageBindings();
    static const std::vector<ColorBinding>& ColorBindings();

    void FillEverydayGrid();
    void Fill() override { FillEverydayGrid(); }
    // The grid from the last fill. It is replaced whole on each fill.
    const EverydayGrid& Grid() const { return grid_; }

protected:
    std::function<int()> ItemFinder(int row) const override;
    void BeginEdit(int index, int row) override;
    QDialog* Editor() override;
    SaveOutcome DeleteItem(int index) override;
    const char* FileName() const override { return "Everyday.cw"; }
    std::optional<std::string> RowSound(int row) const override;

private:
    EverydayGrid grid_;
};
