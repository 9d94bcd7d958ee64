#pragma once

#include "editors/remind_editor_rules.h"
#include "editors/ui/editor_window.h"
#include "ui/color_binding.h"
#include "ui/language_binding.h"

#include <vector>

class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class SoundChoiceControls;

// "Add Remind Item": adds a one-time reminder, or changes the one the main
// window's EditRemindIndex names when it is shown.
class RemindEditor : public EditorWindow {
    Q_OBJECT
public:
    explicit RemindEditor(Program& program);

    static const std::vector<LanguageBinding>& LanguageBindings();
    static const std::vector<ColorBinding>& ColorBindings();

    QGroupBox* grBoxDate = nullptr;
    QDateEdit* DateTimePicker01 = nullptr;
    QLabel* lblHours = nullptr;
    QComboBox* cmbHours = nullptr;
    QLabel* lblMinutes = nullptr;
    QComboBox* cmbMinutes = nullptr;
    QGroupBox* grBoxSound = nullptr;
    QComboBox* cmbSound = nullptr;
    QPushButton* btnPlay = nullptr;
    QPushButton* btnStop = nullptr;
    QGroupBox* grBoxTitle = nullptr;
    QLabel* lblTitle = nullptr;
    QLineEdit* editTitle = nullptr;
    QLabel* lblDetails = nullptr;
    QPlainTextEdit* memoDetails = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    void btnAddClick() override;
    void FormClose() override;

private:
    void FormShow();
    RemindForm ReadForm() const;

    SoundChoiceControls* sound_ = nullptr;
    // What this opening edits, taken when the window was shown.
    RemindEdit edit_;
};
