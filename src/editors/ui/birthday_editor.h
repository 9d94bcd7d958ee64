#pragma once

#include "editors/birthday_editor_rules.h"
#include "editors/ui/editor_window.h"
#include "ui/color_binding.h"
#include "ui/language_binding.h"

#include <functional>
#include <vector>

class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;

// "Add Birthday/Holiday Item": adds a birthday (a date with the year of
// birth) or a holiday (a day and month), with a picture for its alert, or
// changes the entry the main window's EditBirthdayIndex names.
class BirthdayEditor : public EditorWindow {
    Q_OBJECT
public:
    explicit BirthdayEditor(Program& program);

    static const std::vector<LanguageBinding>& LanguageBindings();
    static const std::vector<ColorBinding>& ColorBindings();

    QGroupBox* grBoxBirthdayHoliday = nullptr;
    QComboBox* cmbBirthdayHoliday = nullptr; // 0 birthday, 1 holiday
    QGroupBox* grBoxDate = nullptr;
    QDateEdit* DateTimePicker01 = nullptr;
    QGroupBox* grBoxImage = nullptr;
    QComboBox* cmbImage = nullptr;
    QGroupBox* grBoxPicture = nullptr;
    QLabel* img01 = nullptr;     // the preview, 140 by 140
    QLabel* imgNoFile = nullptr; // hidden; what the preview shows for a picture file that is gone
    QGroupBox* GroupBoxName = nullptr;
    QLabel* lblName = nullptr;
    QLineEdit* editName = nullptr;

    // The picture-open dialog's file, which "Browse..." stands for, and
    // whether the choice holds a file the user browsed. They last as long as
    // the window, from one opening to the next.
    QString OpenPictureDialogFileName;
    bool CustomPictureChosen = false;
    // Runs the picture-open dialog: the file picked, or empty when cancelled.
    std::function<QString()> RunOpenPictureDialog;

protected:
    void showEvent(QShowEvent* event) override;
    void btnAddClick() override;
    void FormClose() override;

private:
    void FormShow();
    BirthdayForm ReadForm() const;
    void cmbImageChange(int index);
    void cmbBirthdayHolidayChange(int index);
    // The preview of a picture file: the placeholder when the file is gone;
    // a file that cannot be read is reported and the preview stays.
    void ShowPreview(const std::string& path);
    std::string ProgramFolder() const;

    BirthdayEdit edit_;
    bool previewShown_ = false;
    // The picture choice the preview shows, to go back to when a browsed
    // file turns out unreadable.
    int imageChoice_ = 0;
};
