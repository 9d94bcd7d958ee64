/*
 * Declares the reminder list window over ItemListWindow: Fill forwards to the public
 * FillRemindGrid, and Grid gives read access to the rows last shown. Deleting a reminder goes
 * through the store, and FileName names "Remind.cw" for that save.
 */
#pragma once

#include "editors/remind_list_rules.h"
#include "editors/ui/item_list_window.h"
#include "ui/color_binding.h"
#include "ui/language_binding.h"

#include <vector>

// "Show Remind Items": the reminders, all or those of the chosen date, with
// their sounds to preview.
class RemindList : public ItemListWindow {
    Q_OBJECT
public:
    explicit RemindList(Program& program);

    static const std::vector<LanguageBinding>& LanguageBindings();
    static const std::vector<ColorBinding>& ColorBindings();

    void FillRemindGrid();
    void Fill() override { FillRemindGrid(); }
    const RemindGrid& Grid() const { return grid_; }

protected:
    std::function<int()> ItemFinder(int row) const override;
    void BeginEdit(int index, int row) override;
    QDialog* Editor() override;
    SaveOutcome DeleteItem(int index) override;
    const char* FileName() const override { return "Remind.cw"; }
    std::optional<std::string> RowSound(int row) const override;

private:
    // Replaced whole by each FillRemindGrid; ItemFinder, RowSound and Grid all read these rows, so
    // they reflect the last fill.
    RemindGrid grid_;
};
