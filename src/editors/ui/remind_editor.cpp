/*
 * Builds the reminder editor's controls at fixed positions, and on each non-spontaneous show
 * resets the time boxes, title and details, then takes a fresh RemindEdit from the store. When
 * that edit names an existing reminder, it loads that reminder's fields over the reset ones. Add
 * reads the form, checks the raw form against the store's current reminders and the clock, stores
 * it, and closes the window unless nothing was stored. Closing stops any sound and clears the
 * store's edit index. The two static tables map control object names to text entries and colour
 * roles.
 */
#include "editors/ui/remind_editor.h"

#include "editors/time_boxes.h"
#include "editors/ui/date_picker.h"
#include "editors/ui/details_key_filter.h"
#include "settings/language_captions.h"
#include "ui/controls.h"
#include "ui/glyph_button.h"
#include "ui/program.h"
#include "ui/sound_choice_controls.h"
#include "ui/time_box_controls.h"
#include "ui/write_error.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShowEvent>

namespace {

// fromStdString reads the bytes as UTF-8.
QString Text(const std::string& s)
{
    return QString::fromStdString(s);
}

} // namespace

RemindEditor::RemindEditor(Program& program)
    : EditorWindow(program, "RemindEditor", QStringLiteral("Add Remind Item"), QSize(370, 246))
{
    grBoxDate = MakeGroup(this, "grBoxDate", QStringLiteral(" Date "), QRect(8, 4, 354, 54));
    DateTimePicker01 = new DatePicker(grBoxDate, "dd.MM.yyyy");
    DateTimePicker01->setGeometry(10, 22, 104, 22);
    lblHours = MakeLabel(grBoxDate, "lblHours", QStringLiteral("Hours"), QRect(124, 25, 44, 16));
    cmbHours = MakeTimeBox(grBoxDate, "cmbHours", true);
    cmbHours->setGeometry(170, 22, 50, 22);
    lblMinutes = MakeLabel(grBoxDate, "lblMinutes", QStringLiteral("Minutes"), QRect(230, 25, 52, 16));
    cmbMinutes = MakeTimeBox(grBoxDate, "cmbMinutes", false);
    cmbMinutes->setGeometry(288, 22, 50, 22);

    grBoxSound = MakeGroup(this, "grBoxSound", QStringLiteral(" Play sound "), QRect(8, 62, 354, 52));
    cmbSound = MakeSoundChoice(grBoxSound);
    cmbSound->setGeometry(10, 20, 270, 22);
    btnPlay = MakeGlyphButton(grBoxSound, "btnPlay", QStyle::SP_MediaPlay);
    btnPlay->setGeometry(288, 19, 26, 24);
    btnStop = MakeGlyphButton(grBoxSound, "btnStop", QStyle::SP_MediaStop);
    btnStop->setGeometry(318, 19, 26, 24);
    // FormShow and ReadForm go through these controls for the sound path instead of reading the
    // combo text directly.
    sound_ = new SoundChoiceControls(program, cmbSound, btnPlay, btnStop);

    grBoxTitle = MakeGroup(this, "grBoxTitle", QString(), QRect(8, 118, 354, 88));
    lblTitle = MakeLabel(grBoxTitle, "lblTitle", QStringLiteral("Title"), QRect(10, 14, 56, 16));
    editTitle = new QLineEdit(grBoxTitle);
    editTitle->setObjectName(QStringLiteral("editTitle"));
    editTitle->setGeometry(70, 12, 274, 22);
    lblDetails = MakeLabel(grBoxTitle, "lblDetails", QStringLiteral("Details"), QRect(10, 42, 56, 16));
    memoDetails = new QPlainTextEdit(grBoxTitle);
    memoDetails->setObjectName(QStringLiteral("memoDetails"));
    memoDetails->setGeometry(70, 40, 274, 40);
    // With this set, Tab moves focus to the next control instead of inserting a tab character into
    // the details.
    memoDetails->setTabChangesFocus(true);
    new DetailsKeyFilter(memoDetails);
    ButtonsLastInTabOrder(memoDetails);

    // FormCreate: the picker starts on today; later openings keep what it holds.
    const ClockReading now = program.Now();
    SetPickerDate(DateTimePicker01, {now.Year, now.Month, now.Day});
}

const std::vector<LanguageBinding>& RemindEditor::LanguageBindings()
{
    // Built once on first call; each entry names a control by object name (null for the window
    // title) and a text entry, while cmbSound takes -1 and fills its items from
    // SoundChoiceEntries.
    static const std::vector<LanguageBinding> bindings = {
        {nullptr, LanguageBinding::Title, 101},
        {"grBoxDate", LanguageBinding::Framed, 7},
        {"grBoxSound", LanguageBinding::Framed, 103},
        {"btnAdd", LanguageBinding::Caption, 2},
        {"btnCancel", LanguageBinding::Caption, 1},
        {"lblHours", LanguageBinding::Caption, 11},
        {"lblMinutes", LanguageBinding::Caption, 12},
        {"cmbSound", LanguageBinding::Items, -1, SoundChoiceEntries},
        {"lblTitle", LanguageBinding::Caption, 104},
        {"lblDetails", LanguageBinding::Caption, 105},
    };
    return bindings;
}

const std::vector<ColorBinding>& RemindEditor::ColorBindings()
{
    static const std::vector<ColorBinding> bindings = {
        {"dxfBackGround", ColorBinding::Background},
        {"lblHours", ColorBinding::LabelText},
        {"lblMinutes", ColorBinding::LabelText},
        {"lblTitle", ColorBinding::LabelText},
        {"lblDetails", ColorBinding::LabelText},
    };
    return bindings;
}

void RemindEditor::showEvent(QShowEvent* event)
{
    EditorWindow::showEvent(event);
    // Restoring a minimised editor keeps what the user typed.
    if (!event->spontaneous())
        FormShow();
}

void RemindEditor::FormShow()
{
    // The frame has placed the window already.
    ShowTimeBoxes(cmbHours, cmbMinutes, TimeBoxesAt(program_->Now()));
    // Title and details are cleared on every showing, while the date and sound are not, so in add
    // mode only those two carry over from the last use.
    editTitle->clear();
    memoDetails->clear();
    DateTimePicker01->setFocus();
    BringToFront();

    // Taken at each showing, so the edit index set before the editor opened decides the target;
    // the captions follow whether that target is an existing reminder.
    edit_ = BeginRemindEdit(*program_->Store);
    SetCaptions(RemindEditorCaptions(edit_.Target.Editing()));
    // Adding keeps the date and the sound of the last use.
    if (!edit_.Target.Editing())
        return;
    // In edit mode all six fields come from the stored reminder, replacing the current time just
    // put into the hours and minutes.
    const RemindForm shown = RemindFormFor(edit_);
    SetPickerDate(DateTimePicker01, shown.Date);
    cmbHours->setEditText(Text(shown.Hours));
    cmbMinutes->setEditText(Text(shown.Minutes));
    sound_->ShowPath(shown.Sound);
    editTitle->setText(Text(shown.Title));
    memoDetails->setPlainText(Text(shown.Details));
}

RemindForm RemindEditor::ReadForm() const
{
    // Fields go in RemindForm order: date, hours, minutes, stored sound path, title, details;
    // hours and minutes are the combos' text, not an item index.
    return RemindForm{PickerDate(DateTimePicker01),
                      cmbHours->currentText().toStdString(),
                      cmbMinutes->currentText().toStdString(),
                      sound_->StoredPath(),
                      editTitle->text().toStdString(),
                      memoDetails->toPlainText().toStdString()};
}

void RemindEditor::btnAddClick()
{
    const RemindForm form = ReadForm();
    // The check and the store both get the raw form; the cleaned version only goes back into the
    // controls. The title is written back before the check, so a rejected attempt already shows it
    // cleaned, while the details are written back only once the check passes.
    const RemindForm clean = CleanRemindForm(form);
    editTitle->setText(Text(clean.Title));
    // The list as it is now: the check timer may have removed reminders
    // since the window opened.
    const EditorProblems problems = CheckRemindForm(form, edit_, program_->Store->Reminds(), program_->Now());
    if (!problems.empty()) {
        ReportProblems(problems);
        return;
    }
    memoDetails->setPlainText(Text(clean.Details));
    const SaveOutcome saved = StoreRemind(*program_->Store, edit_, form);
    // A negative position means nothing was stored, so the window stays open; otherwise the write
    // report runs with the file name and accept follows, whatever Error holds.
    if (saved.Position < 0)
        return;
    ReportWriteError(this, "Remind.cw", saved.Error);
    accept();
}

void RemindEditor::FormClose()
{
    // Resetting the index to -1 means the next opening names no reminder unless the list sets the
    // index again.
    program_->StopSound();
    program_->Store->EditRemindIndex = -1;
}
