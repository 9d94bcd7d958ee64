#pragma once

#include "editors/everyday_editor_rules.h"
#include "editors/ui/editor_window.h"
#include "ui/color_binding.h"
#include "ui/language_binding.h"

#include <array>
#include <vector>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class SoundChoiceControls;

// "Add Daily Item": adds an item that falls due at a time on chosen days of
// the week, or changes the one the main window's EditEverydayIndex names.
class EverydayEditor : public EditorWindow {
    Q_OBJECT
public:
    explicit EverydayEditor(Program& program);

    static const std::vector<LanguageBinding>& LanguageBindings();
    static const std::vector<ColorBinding>& ColorBindings();

    QGroupBox* grBoxTime = nullptr;
    QComboBox* cmbHours = nullptr;
    QComboBox* cmbMinutes = nullptr;
    QGroupBox* grBoxSound = nullptr;
    QComboBox* cmbSound = nullptr;
    QPushButton* btnPlay = nullptr;
    QPushButton* btnStop = nullptr;
    QGroupBox* grBoxTitle = nullptr;
    QLineEdit* editTitle = nullptr;
    QGroupBox* grBoxDaysOfWeek = nullptr;
    QCheckBox* chBoxSu = nullptr;
    QCheckBox* chBoxMo = nullptr;
    QCheckBox* chBoxTu = nullptr;
    QCheckBox* chBoxWe = nullptr;
    QCheckBox* chBoxTh = nullptr;
    QCheckBox* chBoxFr = nullptr;
    QCheckBox* chBoxSa = nullptr;
    // Each toggles the box left of it when clicked.
    QLabel* lblSu = nullptr;
    QLabel* lblMo = nullptr;
    QLabel* lblTu = nullptr;
    QLabel* lblWe = nullptr;
    QLabel* lblTh = nullptr;
    QLabel* lblFr = nullptr;
    QLabel* lblSa = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    void btnAddClick() override;
    void FormClose() override;

private:
    void FormShow();
    EverydayForm ReadForm() const;
    // Sunday first.
    std::array<QCheckBox*, 7> DayBoxes() const;

    SoundChoiceControls* sound_ = nullptr;
    EverydayEdit edit_;
};
