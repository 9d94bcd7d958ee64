/*
 * Declares the remind list window. Its only state is the last filled RemindGrid: Fill rebuilds it,
 * and the protected overrides let the shared base class map rows, edit, delete and preview sounds
 * through it.
 */
#pragma once

#include "editors/remind_list.h"
#include "editors/ui/item_list_window.h"
#include "settings/ui/color_binding.h"
#include "settings/ui/language_binding.h"

#include <vector>

// "Show Remind Items": the reminders, all or those of the chosen date, with
// their sounds to preview.
class TForm5 : public ItemListWindow {
    Q_OBJECT
public:
    explicit TForm5(TForm1* form1);

    static const std::vector<LanguageBinding>& LanguageBindings();
    static const std::vector<ColorBinding>& ColorBindings();

    void FillRemindGrid();
    void Fill() override { FillRemindGrid(); }
    const RemindGrid& Grid() const { return grid_; }

protected:
    std::function<int()> ItemFinder(int row) const override;
    void BeginEdit(int index, int row) override;
    QDialog* Editor() const override;
    SaveOutcome DeleteItem(int index) override;
    const char* FileName() const override { return "Remind.cw"; }
    std::optional<std::string> RowSound(int row) const override;

private:
    // Replaced whole by each FillRemindGrid.
    RemindGrid grid_;
};
