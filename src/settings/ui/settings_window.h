#pragma once

#include "settings/settings_window_rules.h"
#include "ui/color_binding.h"
#include "ui/language_binding.h"

#include <QDialog>

#include <array>

class DialogFrame;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;
class QTimer;
class Program;
class SoundChoiceControls;

// The Settings window. Every control writes its setting into the program's
// settings the moment it changes, so the desktop calendar, the colour scheme,
// the hot keys and the tray default are live while it is open; Apply and Ok
// write the two settings files; closing any other way with changes not
// applied reads the files again and undoes every live effect.
class SettingsWindow : public QDialog {
    Q_OBJECT
public:
    explicit SettingsWindow(Program& program);

    static const std::vector<LanguageBinding>& LanguageBindings();
    static const std::vector<ColorBinding>& ColorBindings();

    // Set when another language is chosen; the texts change on Apply or Ok.
    bool LanguagePending = false;
    // The group shown: 0 General, 1 Desktop calendar, 2 Sound/Language.
    int SettingsGroup = 0;

    void LoadSettingsControls();
    void SelectSettingsGroup(int group);
    void ApplySchemeToSettingsWindow();

    // False when a settings file could not be written: the user was told,
    // and Apply stays enabled.
    bool btnApplyClick();
    void btnOkClick();
    void btnDefaultClick();

    QLabel* lblGeneral = nullptr;
    QLabel* lblCalendar = nullptr;
    QLabel* lblSound = nullptr;
    QGroupBox* grBoxGroups = nullptr;
    QGroupBox* grBoxGeneral = nullptr;
    QGroupBox* grBoxCalendar = nullptr;
    QGroupBox* grBoxSoundLanguage = nullptr;
    QGroupBox* grBoxStyles = nullptr;
    QPushButton* btnDefault = nullptr;
    QPushButton* btnApply = nullptr;
    QPushButton* btnOk = nullptr;
    QPushButton* btnCancel = nullptr;

    QCheckBox* chBoxStartAtLogin = nullptr;
    QCheckBox* chBoxAnimation = nullptr;
    QComboBox* cmbDblClick = nullptr;
    std::array<QRadioButton*, SchemeButtonCount> schemeButtons{}; // rbtnSilver .. rbtnChanged
    std::array<QComboBox*, SchemeSlotCount> schemeColorBoxes{};  // clBoxBeginColor .. clBoxFontColor
    QComboBox* cmbCalendarFont = nullptr;
    QComboBox* cmbSize = nullptr;
    QComboBox* chBoxTalkFrom = nullptr; // hour lists, named as the language table knows them
    QComboBox* chBoxTalkTo = nullptr;
    QComboBox* cmbSoundBirthday = nullptr;
    QPushButton* btnPlay = nullptr;
    QPushButton* btnStop = nullptr;
    QListWidget* listBoxLanguage = nullptr;

    QTimer* tmrShow = nullptr;
    QTimer* tmrClose = nullptr;
    QTimer* tmrShowGroups = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    void done(int result) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildGeneralGroup();
    void BuildCalendarGroup();
    void BuildSoundLanguageGroup();
    QCheckBox* AddCheckBox(QWidget* group, const char* box, const char* label, const QString& text, int left,
                           int top, int width);

    void Changed(); // a change the user made: Apply becomes possible
    void CheckBoxClicked(const SettingsCheckBox& box, bool checked);
    void chBoxAnimationClick(bool checked);
    void SchemeButtonClick(int button);
    void SchemeColorBoxChange(SchemeSlot slot, int index);
    void CalendarColorBoxChange(const SettingsColorBox& box, int index);
    void cmbSizeChange(int item);
    void cmbCalendarFontChange(int item);
    void cmbDblClickChange(int item);
    void cmbSoundBirthdayChange();
    void listBoxLanguageClick();
    void UpdateTalkControls();
    void ShowCalendarFont();
    void tmrShowGroupsTimer();
    void FormClose();
    void RevertSettings();
    void Redraw();
    void ApplyHotKeyChange(HotKeyChange change);
    std::array<GroupPlace, SettingsGroupCount> GroupPlaces() const;
    void SetGroupPlaces(const std::array<GroupPlace, SettingsGroupCount>& places);

    Program* program_;
    DialogFrame* frame_ = nullptr;
    SoundChoiceControls* sound_ = nullptr;
    std::array<QLabel*, SettingsGroupCount> groupLabels_{};
    std::array<QGroupBox*, SettingsGroupCount> groups_{};
    bool loading_ = false;
    // The Styles group keeps the caption start-up gives it until a language
    // is applied from this window.
    bool startupStylesCaption_ = true;
};
