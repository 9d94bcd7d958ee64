#pragma once

#include "settings/language_table.h"
#include "store/records.h"
#include "ui/color_binding.h"
#include "ui/language_binding.h"

#include <QDialog>

#include <functional>
#include <vector>

class DialogFrame;
class QPushButton;
class QTableWidget;

// "Passed Reminders": the items whose moment passed while the program was
// not running (or the computer slept); each can be shown again as an alert.
class PassedReminders : public QDialog {
    Q_OBJECT
public:
    explicit PassedReminders(QWidget* parent = nullptr);

    static const std::vector<LanguageBinding>& LanguageBindings();
    static const std::vector<ColorBinding>& ColorBindings();

    // What the window lists and in which language; read when it is shown.
    const std::vector<Gone>* PassedItems = nullptr;
    const LanguageTable* Language = nullptr;

    // Show Item for a row of the list (always a row of PassedItems).
    std::function<void(int row)> OnShowItem;
    // Runs once the window has closed: items that joined the open list
    // were answered by closing it.
    std::function<void()> OnClosed;

    void FillPassedGrid();
    void FitColumns();

    QTableWidget* StringGrid02 = nullptr; // the headings
    QTableWidget* StringGrid01 = nullptr; // the passed items
    QPushButton* btnShow = nullptr;
    QPushButton* btnOk = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    void done(int result) override;

private:
    void btnShowClick();

    DialogFrame* frame_ = nullptr;
};
