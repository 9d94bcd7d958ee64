/*
 * Runs the Qt window that adds or edits a birthday or holiday: a kind choice, a date picker, a
 * picture choice with preview, and a name field. FormShow resets the controls and, when editing,
 * loads the entry through BeginBirthdayEdit and BirthdayFormFor. cmbImageChange runs the
 * open-picture dialog and accepts a file only when its preview decodes. btnAddClick reads the
 * form, checks and stores it, and FormClose clears the store's edit index. edit_, imageChoice_,
 * CustomPictureChosen, OpenPictureDialogFileName and previewShown_ carry state between these
 * calls.
 */
#include "editors/ui/birthday_editor.h"

#include "editors/picture_choice.h"
#include "editors/ui/date_picker.h"
#include "platform/jpeg_preview.h"
#include "settings/language_captions.h"
#include "ui/controls.h"
#include "ui/messages.h"
#include "ui/program.h"
#include "ui/write_error.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QShowEvent>

namespace {

// Item index of "holiday" in cmbBirthdayHoliday; item 0 is a birthday.
constexpr int HolidayIndex = 1;

QString Text(const std::string& s)
{
    return QString::fromStdString(s);
}

QComboBox* MakeChoice(QWidget* parent, const char* name, std::span<const int> entries)
{
    auto* choice = new QComboBox(parent);
    choice->setObjectName(QLatin1String(name));
    // The items start with the built-in English texts of the given entries.
    for (const std::string& text : ListItemTexts(LanguageTable::BuiltInEnglish(), entries))
        choice->addItem(Text(text));
    // As many visible items as entries, so the drop-down shows all of them without scrolling.
    choice->setMaxVisibleItems(int(entries.size()));
    return choice;
}

// A small crossed-out frame: "the picture is not there".
QPixmap NoFilePicture()
{
    // Same 32 by 20 size as the imgNoFile label that holds it.
    QPixmap picture(32, 20);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.setPen(Qt::darkGray);
    // With the one-pixel pen, a rectangle from 0,0 to 31,19 lies along the picture's outer edge.
    painter.drawRect(0, 0, 31, 19);
    painter.setPen(Qt::red);
    painter.drawLine(4, 3, 27, 16);
    painter.drawLine(4, 16, 27, 3);
    return picture;
}

} // namespace

BirthdayEditor::BirthdayEditor(Program& program)
    : EditorWindow(program, "BirthdayEditor", QStringLiteral("Add Birthday/Holiday Item"), QSize(293, 277))
{
    grBoxBirthdayHoliday = MakeGroup(this, "grBoxBirthdayHoliday", QStringLiteral(" Birthday/Holiday "),
                                     QRect(8, 4, 120, 52));
    cmbBirthdayHoliday = MakeChoice(grBoxBirthdayHoliday, "cmbBirthdayHoliday", BirthdayHolidayEntries);
    cmbBirthdayHoliday->setGeometry(8, 22, 104, 22);
    connect(cmbBirthdayHoliday, &QComboBox::currentIndexChanged, this, &BirthdayEditor::cmbBirthdayHolidayChange);

    grBoxDate = MakeGroup(this, "grBoxDate", QStringLiteral(" Date "), QRect(8, 58, 120, 52));
    // 9999 marks a holiday, so it is never a year of birth.
    DateTimePicker01 = new DatePicker(grBoxDate, BirthdayPickerFormat(false), BirthdayPickerLastYear);
    DateTimePicker01->setGeometry(8, 22, 104, 22);

    grBoxImage = MakeGroup(this, "grBoxImage", QStringLiteral(" Image "), QRect(8, 112, 120, 52));
    cmbImage = MakeChoice(grBoxImage, "cmbImage", PictureChoiceEntries);
    cmbImage->setGeometry(8, 22, 104, 22);
    // activated: every choice the user makes, "Browse..." again included.
    connect(cmbImage, &QComboBox::activated, this, &BirthdayEditor::cmbImageChange);

    grBoxPicture = MakeGroup(this, "grBoxPicture", QStringLiteral(" Image preview "), QRect(134, 4, 151, 160));
    img01 = new QLabel(grBoxPicture);
    img01->setObjectName(QStringLiteral("img01"));
    img01->setGeometry(5, 16, PicturePreviewSize, PicturePreviewSize);
    img01->setAlignment(Qt::AlignCenter);
    img01->setTextFormat(Qt::PlainText);
    // A hidden label that only keeps the crossed-out picture; ShowPreview copies its pixmap into
    // img01 for a missing file.
    imgNoFile = new QLabel(this);
    imgNoFile->setObjectName(QStringLiteral("imgNoFile"));
    imgNoFile->setPixmap(NoFilePicture());
    imgNoFile->setGeometry(0, 0, 32, 20);
    imgNoFile->hide();

    GroupBoxName = MakeGroup(this, "GroupBoxName", QString(), QRect(8, 168, 277, 66));
    lblName = MakeLabel(GroupBoxName, "lblName", QStringLiteral("Name"), QRect(10, 12, 80, 16));
    editName = new QLineEdit(GroupBoxName);
    editName->setObjectName(QStringLiteral("editName"));
    editName->setGeometry(10, 32, 257, 22);
    ButtonsLastInTabOrder(editName);

    // A replaceable function member; cmbImageChange checks that it is set before calling it. The
    // dialog starts at OpenPictureDialogFileName, the last accepted or stored custom picture.
    RunOpenPictureDialog = [this] {
        return QFileDialog::getOpenFileName(this, QString(), OpenPictureDialogFileName,
                                            QStringLiteral("Pictures (*.jpg *.jpeg *.png *.bmp *.gif);;"
                                                           "JPEG (*.jpg *.jpeg);;All files (*)"));
    };

    // FormCreate: today. The first picture's preview waits for the first
    // showing, so start-up decodes no picture.
    const ClockReading now = program.Now();
    // The picker starts at today's date.
    SetPickerDate(DateTimePicker01, {now.Year, now.Month, now.Day});
}

const std::vector<LanguageBinding>& BirthdayEditor::LanguageBindings()
{
    // Each binding names a control, how its text is set, and a language entry; -1 with an entry
    // list means the items are taken from that list.
    static const std::vector<LanguageBinding> bindings = {
        {nullptr, LanguageBinding::Title, 112},
        {"grBoxBirthdayHoliday", LanguageBinding::Framed, 90},
        {"grBoxDate", LanguageBinding::Framed, 7},
        {"grBoxImage", LanguageBinding::Framed, 58},
        {"grBoxPicture", LanguageBinding::Framed, 114},
        {"btnAdd", LanguageBinding::Caption, 2},
        {"btnCancel", LanguageBinding::Caption, 1},
        {"cmbBirthdayHoliday", LanguageBinding::Items, -1, BirthdayHolidayEntries},
        {"cmbImage", LanguageBinding::Items, -1, PictureChoiceEntries},
        {"lblName", LanguageBinding::Caption, 6},
    };
    return bindings;
}

const std::vector<ColorBinding>& BirthdayEditor::ColorBindings()
{
    static const std::vector<ColorBinding> bindings = {
        {"dxfBackGround", ColorBinding::Background},
        {"lblName", ColorBinding::LabelText},
    };
    return bindings;
}

std::string BirthdayEditor::ProgramFolder() const
{
    return program_->ProgramFolder.toStdString();
}

void BirthdayEditor::showEvent(QShowEvent* event)
{
    // Spontaneous show events come from the window system, such as restoring a minimised window,
    // and do not reset the form.
    EditorWindow::showEvent(event);
    // Restoring a minimised editor keeps what the user typed.
    if (!event->spontaneous())
        FormShow();
}

void BirthdayEditor::FormShow()
{
    // The frame has placed the window already.
    SetCaptions(BirthdayEditorCaptions(false));
    // Each non-spontaneous showing starts as a birthday with an empty name, focused on the kind
    // choice.
    cmbBirthdayHoliday->setCurrentIndex(0);
    editName->clear();
    cmbBirthdayHoliday->setFocus();
    BringToFront();
    if (!previewShown_)
        ShowPreview(BuiltInPicturePath(ProgramFolder(), 0));

    // The edit is taken at every showing, so a change of the store's edit index between openings
    // is seen.
    edit_ = BeginBirthdayEdit(*program_->Store, program_->Now().Year);
    // Adding keeps the date, the picture and its preview of the last use.
    if (!edit_.Target.Editing())
        return;
    SetCaptions(BirthdayEditorCaptions(true));
    const BirthdayForm shown = BirthdayFormFor(edit_);
    cmbBirthdayHoliday->setCurrentIndex(shown.Holiday ? HolidayIndex : 0);
    SetPickerDate(DateTimePicker01, shown.Date);
    const int picture = PictureChoiceForPath(shown.Picture, ProgramFolder());
    cmbImage->setCurrentIndex(picture);
    // imageChoice_ records the choice cmbImageChange falls back to when a browsed file is
    // unreadable.
    imageChoice_ = picture;
    if (picture == PictureChoiceBrowse) {
        CustomPictureChosen = true;
        // The stored custom path becomes the dialog's file, so ReadForm returns it unchanged on
        // save.
        OpenPictureDialogFileName = Text(shown.Picture);
    }
    // A stored path whose file is gone shows the crossed-out frame.
    ShowPreview(shown.Picture);
    editName->setText(Text(shown.Name));
}

void BirthdayEditor::cmbBirthdayHolidayChange(int index)
{
    // Only the format changes; the date stays.
    DateTimePicker01->setDisplayFormat(QLatin1String(BirthdayPickerFormat(index == HolidayIndex)));
}

void BirthdayEditor::cmbImageChange(int index)
{
    QString picked;
    QImage pickedPreview;
    if (index == PictureChoiceBrowse) {
        // The dialog's result is empty when cancelled; so is picked when no dialog function is
        // set.
        picked = RunOpenPictureDialog ? RunOpenPictureDialog() : QString();
        if (!picked.isEmpty()) {
            // The preview is decoded before the pick is accepted; a null image means the file
            // cannot be used.
            pickedPreview = LoadPicturePreview(picked, img01->size());
            if (pickedPreview.isNull()) {
                // Storing a path the preview refused would leave a birthday
                // whose alert shows no picture: the last choice stays.
                cmbImage->setCurrentIndex(imageChoice_);
                program_->ShowInformation(
                    Text(PictureUnreadableMessage(program_->Language, QFileInfo(picked).fileName().toStdString())),
                    false);
                return;
            }
            // The dialog's file changes only for a picture that decoded.
            OpenPictureDialogFileName = picked;
        }
    }
    // Example: cancelling "Browse..." with no earlier custom picture gives index 0 and its shipped
    // preview; with one, the choice stays on "Browse..." and neither branch below runs, so the old
    // preview stays.
    const PictureChoiceState state = PictureChoiceAfterChange(index, CustomPictureChosen, !picked.isEmpty());
    cmbImage->setCurrentIndex(state.Index);
    imageChoice_ = state.Index;
    CustomPictureChosen = state.CustomPictureChosen;
    if (!picked.isEmpty()) {
        previewShown_ = true;
        // Reuses the image decoded above rather than loading the file again.
        img01->setPixmap(QPixmap::fromImage(pickedPreview));
    } else if (state.Index != PictureChoiceBrowse) {
        ShowPreview(BuiltInPicturePath(ProgramFolder(), state.Index));
    }
}

void BirthdayEditor::ShowPreview(const std::string& path)
{
    previewShown_ = true;
    const QString file = Text(path);
    // A missing file shows the crossed-out frame without any message.
    if (!QFileInfo(file).isFile()) {
        img01->setPixmap(imgNoFile->pixmap());
        return;
    }
    const QImage picture = LoadPicturePreview(file, img01->size());
    if (picture.isNull()) {
        // Never modal: the editor may be opening right now.
        ShowNotice(this, file + QStringLiteral(": the picture cannot be read."));
        // After an unreadable file img01 keeps the picture it showed before.
        return;
    }
    img01->setPixmap(QPixmap::fromImage(picture));
}

BirthdayForm BirthdayEditor::ReadForm() const
{
    // The picture path follows the combo: a shipped path for 0..6, the dialog's file for
    // "Browse...".
    return BirthdayForm{cmbBirthdayHoliday->currentIndex() == HolidayIndex, PickerDate(DateTimePicker01),
                        PicturePathForChoice(cmbImage->currentIndex(), ProgramFolder(),
                                             OpenPictureDialogFileName.toStdString()),
                        editName->text().toStdString()};
}

void BirthdayEditor::btnAddClick()
{
    const BirthdayForm form = ReadForm();
    // The cleaned name is written back before checking, so the field shows the text that is
    // checked and stored.
    editName->setText(Text(CleanBirthdayForm(form).Name));
    const EditorProblems problems = CheckBirthdayForm(form, edit_, program_->Store->Birthdays());
    if (!problems.empty()) {
        ReportProblems(problems);
        return;
    }
    const SaveOutcome saved = StoreBirthday(*program_->Store, edit_, form);
    // Nothing was stored when the form did not convert; the window stays open.
    if (saved.Position < 0)
        return;
    // A failed write of Birthday.cw is reported, yet the window still closes since the store
    // already holds the entry.
    ReportWriteError(this, "Birthday.cw", saved.Error);
    accept();
}

void BirthdayEditor::FormClose()
{
    // Clears the edit index, so a later opening does not edit this entry unless it is set again.
    program_->Store->EditBirthdayIndex = -1;
}
