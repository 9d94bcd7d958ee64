/*
 * Builds the daily-item editor and moves a form between its controls and the rules. FormShow
 * resets the controls to a fresh form and the current time, then begins an edit against the store;
 * when that edit is an edit rather than an add, it loads the stored item over the fresh values.
 * btnAddClick reads the controls into a form, shows the cleaned title, checks the form and stores
 * it, reporting problems instead when there are any. FormClose stops any sound and clears the
 * store's edit index, so the next opening adds unless a list names an item again.
 */
#include "editors/ui/everyday_editor.h"

#include "editors/time_boxes.h"
#include "settings/language_captions.h"
#include "ui/controls.h"
#include "ui/glyph_button.h"
#include "ui/label_click.h"
#include "ui/program.h"
#include "ui/sound_choice_controls.h"
#include "ui/time_box_controls.h"
#include "ui/write_error.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>

namespace {

// Sunday first, the order DayBoxes and the Days arrays use here. The names also build the object
// names chBoxSu, lblSu and so on that the bindings look up.
constexpr const char* DayNames[7] = {"Su", "Mo", "Tu", "We", "Th", "Fr", "Sa"};

QString Text(const std::string& s)
{
    return QString::fromStdString(s);
}

} // namespace

EverydayEditor::EverydayEditor(Program& program)
    : EditorWindow(program, "EverydayEditor", QStringLiteral("Add Daily Item"), QSize(305, 215))
{
    grBoxTime = MakeGroup(this, "grBoxTime", QStringLiteral(" Time (hh:mm) "), QRect(8, 4, 120, 52));
    cmbHours = MakeTimeBox(grBoxTime, "cmbHours", true);
    cmbHours->setGeometry(10, 22, 46, 22);
    cmbMinutes = MakeTimeBox(grBoxTime, "cmbMinutes", false);
    cmbMinutes->setGeometry(64, 22, 46, 22);

    grBoxSound = MakeGroup(this, "grBoxSound", QStringLiteral(" Play sound "), QRect(134, 4, 163, 52));
    cmbSound = MakeSoundChoice(grBoxSound);
    cmbSound->setGeometry(8, 22, 95, 22);
    btnPlay = MakeGlyphButton(grBoxSound, "btnPlay", QStyle::SP_MediaPlay);
    btnPlay->setGeometry(107, 21, 24, 24);
    btnStop = MakeGlyphButton(grBoxSound, "btnStop", QStyle::SP_MediaStop);
    btnStop->setGeometry(133, 21, 24, 24);
    sound_ = new SoundChoiceControls(program, cmbSound, btnPlay, btnStop);

    grBoxTitle = MakeGroup(this, "grBoxTitle", QStringLiteral(" Title "), QRect(8, 60, 289, 50));
    editTitle = new QLineEdit(grBoxTitle);
    editTitle->setObjectName(QStringLiteral("editTitle"));
    editTitle->setGeometry(10, 20, 269, 22);

    grBoxDaysOfWeek = MakeGroup(this, "grBoxDaysOfWeek", QStringLiteral(" Days of week "), QRect(8, 114, 289, 56));
    // Pointers to the member pointers let one loop fill chBoxSu through chBoxSa and lblSu through
    // lblSa.
    QCheckBox** const boxes[7] = {&chBoxSu, &chBoxMo, &chBoxTu, &chBoxWe, &chBoxTh, &chBoxFr, &chBoxSa};
    QLabel** const labels[7] = {&lblSu, &lblMo, &lblTu, &lblWe, &lblTh, &lblFr, &lblSa};
    for (int day = 0; day < 7; ++day) {
        // Each day takes 40 pixels. Sunday's box is at x 10 with its label at 28; Saturday's box
        // is at 250 with its label at 268, ending at 288 inside the 289-wide group.
        const int left = 10 + day * 40;
        auto* box = new QCheckBox(grBoxDaysOfWeek);
        box->setObjectName(QStringLiteral("chBox") + QLatin1String(DayNames[day]));
        box->setGeometry(left, 24, 18, 18);
        // Every day starts checked. FormShow then sets each day from a fresh form.
        box->setChecked(true);
        QLabel* label = MakeLabel(grBoxDaysOfWeek, ("lbl" + std::string(DayNames[day])).c_str(),
                                  QLatin1String(DayNames[day]), QRect(left + 18, 25, 20, 16));
        LabelClick::Connect(label, [box] { box->toggle(); });
        *boxes[day] = box;
        *labels[day] = label;
    }
    // Tab goes through the time, sound, title and days, and ends with Add and Cancel after
    // Saturday's box.
    ButtonsLastInTabOrder(chBoxSa);
}

std::array<QCheckBox*, 7> EverydayEditor::DayBoxes() const
{
    return {chBoxSu, chBoxMo, chBoxTu, chBoxWe, chBoxTh, chBoxFr, chBoxSa};
}

const std::vector<LanguageBinding>& EverydayEditor::LanguageBindings()
{
    // Each binding names a control by its object name. The entry with no name and Title sets the
    // window caption.
    static const std::vector<LanguageBinding> bindings = {
        {nullptr, LanguageBinding::Title, 110},
        {"grBoxTime", LanguageBinding::Framed, 13},
        {"grBoxSound", LanguageBinding::Framed, 103},
        {"grBoxTitle", LanguageBinding::Framed, 104},
        {"grBoxDaysOfWeek", LanguageBinding::Framed, 151},
        {"btnAdd", LanguageBinding::Caption, 2},
        {"btnCancel", LanguageBinding::Caption, 1},
        {"cmbSound", LanguageBinding::Items, -1, SoundChoiceEntries},
        {"lblSu", LanguageBinding::Caption, 40},
        {"lblMo", LanguageBinding::Caption, 41},
        {"lblTu", LanguageBinding::Caption, 42},
        {"lblWe", LanguageBinding::Caption, 43},
        {"lblTh", LanguageBinding::Caption, 44},
        {"lblFr", LanguageBinding::Caption, 45},
        {"lblSa", LanguageBinding::Caption, 46},
    };
    return bindings;
}

const std::vector<ColorBinding>& EverydayEditor::ColorBindings()
{
    // Only the background and the day labels take colours. The other controls keep the style's
    // own.
    static const std::vector<ColorBinding> bindings = {
        {"dxfBackGround", ColorBinding::Background},
        {"lblSu", ColorBinding::LabelText},
        {"lblMo", ColorBinding::LabelText},
        {"lblTu", ColorBinding::LabelText},
        {"lblWe", ColorBinding::LabelText},
        {"lblTh", ColorBinding::LabelText},
        {"lblFr", ColorBinding::LabelText},
        {"lblSa", ColorBinding::LabelText},
    };
    return bindings;
}

void EverydayEditor::showEvent(QShowEvent* event)
{
    EditorWindow::showEvent(event);
    // Restoring a minimised editor keeps what the user typed.
    if (!event->spontaneous())
        FormShow();
}

void EverydayEditor::FormShow()
{
    // The frame has placed the window already.
    ShowTimeBoxes(cmbHours, cmbMinutes, TimeBoxesAt(program_->Now()));
    // A default-constructed form is the empty state. Its title and days overwrite whatever the
    // last use left in the controls.
    const EverydayForm fresh;
    editTitle->setText(Text(fresh.Title));
    const std::array<QCheckBox*, 7> days = DayBoxes();
    for (int day = 0; day < 7; ++day)
        days[day]->setChecked(fresh.Days[day]);
    // Focus and the front position are set before the edit begins, so adding and editing both open
    // on the hours box.
    cmbHours->setFocus();
    BringToFront();

    // The edit starts from the store. The list's BeginEdit sets EditEverydayIndex before opening
    // the editor, and FormClose sets it back to -1.
    edit_ = BeginEverydayEdit(*program_->Store);
    // Caption and Add text depend on whether an item is being changed.
    SetCaptions(EverydayEditorCaptions(edit_.Editing()));
    // Adding keeps the sound of the last use.
    if (!edit_.Editing())
        return;
    // Only when editing: the stored item replaces the fresh days, time, sound and title.
    const EverydayForm shown = EverydayFormFor(edit_);
    for (int day = 0; day < 7; ++day)
        days[day]->setChecked(shown.Days[day]);
    // The stored time goes into the boxes' edit text, which ReadForm reads back through
    // currentText.
    cmbHours->setEditText(Text(shown.Hours));
    cmbMinutes->setEditText(Text(shown.Minutes));
    sound_->ShowPath(shown.Sound);
    editTitle->setText(Text(shown.Title));
}

EverydayForm EverydayEditor::ReadForm() const
{
    EverydayForm form;
    // Whatever text the boxes hold, typed or picked, is taken as it is; CheckEverydayForm judges
    // it.
    form.Hours = cmbHours->currentText().toStdString();
    form.Minutes = cmbMinutes->currentText().toStdString();
    form.Sound = sound_->StoredPath();
    form.Title = editTitle->text().toStdString();
    const std::array<QCheckBox*, 7> days = DayBoxes();
    for (int day = 0; day < 7; ++day)
        form.Days[day] = days[day]->isChecked();
    return form;
}

void EverydayEditor::btnAddClick()
{
    const EverydayForm form = ReadForm();
    // The cleaned title is shown straight away, even when the check then refuses the form.
    // Checking and storing both use the form as it was read.
    editTitle->setText(Text(CleanEverydayForm(form).Title));
    const EditorProblems problems = CheckEverydayForm(form);
    if (!problems.empty()) {
        ReportProblems(problems);
        return;
    }
    const SaveOutcome saved = StoreEveryday(*program_->Store, edit_, form);
    // A negative position means nothing was stored. The editor stays open and reports nothing.
    if (saved.Position < 0)
        return;
    // The write result goes to ReportWriteError, and the window is accepted either way.
    ReportWriteError(this, "Everyday.cw", saved.Error);
    accept();
}

void EverydayEditor::FormClose()
{
    // This runs on every close, so a sound started with Play stops even on Cancel.
    program_->StopSound();
    // -1 names no item, so the next opening adds unless a list sets the index again.
    program_->Store->EditEverydayIndex = -1;
}
