// What the Settings window's controls, buttons and closing do.
#include "settings/ui/settings_window.h"

#include "app/autostart.h"

#include "settings/color_scheme.h"
#include "settings/language_captions.h"
#include "settings/language_list.h"
#include "settings/settings_files.h"
#include "settings/ui/color_box.h"
#include "ui/dialog_frame.h"
#include "ui/program.h"
#include "ui/sound_choice_controls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

namespace {

// Silver's colours stand in for a scheme index outside the palette, and
// the defaults for a calendar colour outside it.
constexpr std::array<int, SchemeSlotCount> SchemeFallbacks = {8, 15, 0};
// Indexed like CalendarColorBoxes, with one fallback per box. LoadSettingsControls reads it with
// the same index, so that table must keep at most four entries.
constexpr std::array<int, 4> CalendarColorFallbacks = {15, 8, 8, 15};
// Must equal GroupTop of the layout file, since SetGroupPlaces moves the groups back to this y.
constexpr int GroupTop = 48;

QString Text(const std::string& s)
{
    return QString::fromStdString(s);
}

void SetBold(QLabel* label, bool bold)
{
    QFont font = label->font();
    font.setBold(bold);
    label->setFont(font);
}

// Finds a control by objectName among all descendants, so the names set in the layout are the
// lookup keys and must keep matching.
template <class Widget>
Widget* Child(const QWidget* window, const char* name)
{
    return window->findChild<Widget*>(QLatin1String(name));
}

} // namespace

// Each showing starts fresh: Apply is disabled, the controls are reloaded from the settings, and
// no language is pending. The Styles title goes back to its start-up caption until a language has
// been applied from this window.
void SettingsWindow::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // The frame has placed the window (or started its slide) already.
    if (startupStylesCaption_)
        grBoxStyles->setTitle(Text(FramedCaption(StylesGroupStartupCaption(program_->Language, false))));
    btnApply->setEnabled(false);
    LoadSettingsControls();
    LanguagePending = false;
    frame_->BringWindowsToFront();
}

void SettingsWindow::LoadSettingsControls()
{
    // loading_ stops Changed and the language handler from reacting while controls are set from
    // code, so filling the controls does not enable Apply.
    loading_ = true;
    const AppSettings& s = program_->Settings;
    for (const SettingsCheckBox& rule : SettingsCheckBoxes()) {
        if (auto* box = Child<QCheckBox>(this, rule.Control))
            box->setChecked(s.*rule.Field);
    }
    chBoxAnimation->setChecked(s.UseAnimation);
    // This box is read from the autostart entry on disk, not from the settings record.
    chBoxStartAtLogin->setChecked(StartsAtLogin(AutostartPlacesFromEnvironment()));
    const std::span<const SettingsColorBox> colors = CalendarColorBoxes();
    for (std::size_t i = 0; i < colors.size(); ++i)
        ShowColorIndex(Child<QComboBox>(this, colors[i].Control), s.*colors[i].Field, CalendarColorFallbacks[i]);
    ShowCalendarFont();
    // A size the list does not offer leaves the previous selection in place.
    if (const std::optional<int> item = FontSizeItem(s.CalendarFontSize))
        cmbSize->setCurrentIndex(*item);

    // A scheme number with no button leaves the radio buttons as they were.
    if (const std::optional<int> button = SchemeButtonFor(s.ColorScheme))
        schemeButtons[std::size_t(*button)]->setChecked(true);
    const std::array<int, SchemeSlotCount> scheme = {s.BeginColor, s.EndColor, s.FontColor};
    for (int i = 0; i < SchemeSlotCount; ++i)
        ShowColorIndex(schemeColorBoxes[std::size_t(i)], scheme[std::size_t(i)], SchemeFallbacks[std::size_t(i)]);
    // Values out of range select nothing (-1) instead of a wrong item; for example a stored
    // TalkFrom of 24 shows an empty hour list.
    cmbDblClick->setCurrentIndex(s.DblClickAction >= 0 && s.DblClickAction < DblClickActionCount ? s.DblClickAction
                                                                                                : -1);
    chBoxTalkFrom->setCurrentIndex(s.TalkFrom >= 0 && s.TalkFrom < 24 ? s.TalkFrom : -1);
    chBoxTalkTo->setCurrentIndex(s.TalkTo >= 0 && s.TalkTo < 24 ? s.TalkTo : -1);
    // This runs after the talk check boxes are set, so the enabled states follow the loaded
    // values.
    UpdateTalkControls();
    sound_->ShowPath(s.BirthdaySound);

    // Selected is the row of the stored language. setCurrentRow fires currentRowChanged, and
    // listBoxLanguageClick ignores it only because loading_ is cleared after this.
    const LanguageList languages = FillLanguageList(program_->ProgramFolder.toStdString(), s.LanguageName);
    listBoxLanguage->clear();
    for (const std::string& name : languages.Names)
        listBoxLanguage->addItem(Text(name));
    listBoxLanguage->setCurrentRow(languages.Selected);
    loading_ = false;
}

void SettingsWindow::ShowCalendarFont()
{
    // A stored font that is not installed stays the choice, so it is kept.
    const QString name = Text(program_->Settings.CalendarFontName);
    // Qt::MatchFixedString compares without regard to case, so a stored name that differs only in
    // case selects the installed family.
    int item = cmbCalendarFont->findText(name, Qt::MatchFixedString);
    if (item < 0 && !name.isEmpty()) {
        cmbCalendarFont->addItem(name);
        item = cmbCalendarFont->count() - 1;
    }
    // An empty name leaves the index at -1, and no font is shown.
    cmbCalendarFont->setCurrentIndex(item);
}

// Two levels of enabling: the "only" box and its label follow the hourly talk box, while the hour
// lists and their labels follow whether the "only" box is checked.
void SettingsWindow::UpdateTalkControls()
{
    const bool talk = Child<QCheckBox>(this, "chBoxTalk")->isChecked();
    Child<QCheckBox>(this, "chBoxTalkAtTime")->setEnabled(talk);
    Child<QLabel>(this, "lblTalkAtTime")->setEnabled(talk);
    const bool atTime = Child<QCheckBox>(this, "chBoxTalkAtTime")->isChecked();
    for (QWidget* w : std::initializer_list<QWidget*>{chBoxTalkFrom, chBoxTalkTo, Child<QLabel>(this, "lblTalkFrom"),
                                                      Child<QLabel>(this, "lblTalkTo"),
                                                      Child<QLabel>(this, "lblTalkOclock")})
        w->setEnabled(atTime);
}

void SettingsWindow::Changed()
{
    if (!loading_)
        btnApply->setEnabled(true);
}

void SettingsWindow::Redraw()
{
    // RedrawDesktopCalendar is a callable that may be empty; it is called only when it is set.
    if (program_->RedrawDesktopCalendar)
        program_->RedrawDesktopCalendar();
}

void SettingsWindow::ApplyHotKeyChange(HotKeyChange change)
{
    if (change == HotKeyChange::Register)
        program_->RegisterHotKeys();
    else if (change == HotKeyChange::Unregister)
        program_->UnregisterHotKeys();
}

void SettingsWindow::CheckBoxClicked(const SettingsCheckBox& box, bool checked)
{
    // Writes the bool through the rule's member pointer, then runs the single live effect the rule
    // names.
    program_->Settings.*box.Field = checked;
    switch (box.Effect) {
    case SettingEffect::RedrawCalendar:
        Redraw();
        break;
    case SettingEffect::HotKeys:
        // HotKeyChangeFor compares the wanted state with the current registration and returns
        // whether to register, unregister or leave the keys as they are.
        ApplyHotKeyChange(HotKeyChangeFor(checked, program_->HotKeysAreRegistered()));
        break;
    case SettingEffect::TalkControls:
        UpdateTalkControls();
        break;
    case SettingEffect::TrayDefault:
        program_->SetTrayDefaultItem();
        break;
    case SettingEffect::None:
        break;
    }
    Changed();
}

void SettingsWindow::chBoxAnimationClick(bool checked)
{
    // No system this runs on is slowed down by the slides: no question.
    grBoxCalendar->move(CalendarGroupLeftFor(checked), grBoxCalendar->y());
    // The hidden calendar group is moved first, keeping its y, so the next switch starts from the
    // place that suits the new setting.
    program_->Settings.UseAnimation = checked;
    Changed();
}

void SettingsWindow::SchemeButtonClick(int button)
{
    // Buttons count from 0 and scheme numbers from 1, so button i is scheme i + 1;
    // SchemeColorBoxChange uses the inverse, SchemeChanged - 1.
    const int scheme = button + 1;
    if (scheme == SchemeChanged) {
        // The colours and the scheme number stay as they are.
        Changed();
        return;
    }
    // When ChooseFixedScheme returns false, nothing is shown, applied or marked as changed.
    if (!ChooseFixedScheme(program_->Settings, scheme))
        return;
    const SchemeIndices indices = SchemeIndicesOf(program_->Settings);
    const std::array<int, SchemeSlotCount> values = {indices.Begin, indices.End, indices.Font};
    for (int i = 0; i < SchemeSlotCount; ++i)
        ShowColorIndex(schemeColorBoxes[std::size_t(i)], values[std::size_t(i)], SchemeFallbacks[std::size_t(i)]);
    ApplySchemeToSettingsWindow();
    Changed();
}

void SettingsWindow::SchemeColorBoxChange(SchemeSlot slot, int index)
{
    // Picking a colour by hand makes the scheme a custom one: the Changed button is checked, and
    // the placeholder is cleared because a real item is now selected.
    schemeButtons[std::size_t(SchemeChanged - 1)]->setChecked(true);
    schemeColorBoxes[std::size_t(slot)]->setPlaceholderText(QString());
    ChooseSchemeColor(program_->Settings, slot, index);
    ApplySchemeToSettingsWindow();
    Changed();
}

void SettingsWindow::ApplySchemeToSettingsWindow()
{
    // The colours applied come from the palette indices now stored in the settings, not from the
    // combo boxes.
    program_->ApplyColorScheme(ColorsOfIndices(SchemeIndicesOf(program_->Settings)));
    // Transparent labels take up the new background at once.
    update();
    for (QWidget* child : findChildren<QWidget*>())
        child->update();
}

void SettingsWindow::CalendarColorBoxChange(const SettingsColorBox& box, int index)
{
    // The chosen item index is stored as the palette index, because MakeColorBox adds the palette
    // in index order.
    program_->Settings.*box.Field = index;
    Child<QComboBox>(this, box.Control)->setPlaceholderText(QString());
    Redraw();
    Changed();
}

void SettingsWindow::cmbSizeChange(int item)
{
    // An item with no matching size leaves the setting unchanged.
    if (const std::optional<int> size = FontSizeOfItem(item)) {
        program_->Settings.CalendarFontSize = *size;
        Redraw();
        Changed();
    }
}

void SettingsWindow::cmbCalendarFontChange(int item)
{
    // A negative item is ignored.
    if (item < 0)
        return;
    program_->Settings.CalendarFontName = cmbCalendarFont->itemText(item).toStdString();
    Redraw();
    Changed();
}

void SettingsWindow::cmbDblClickChange(int item)
{
    // The item index is stored directly as the action number, in the order of
    // DblClickActionEntries.
    program_->Settings.DblClickAction = item;
    program_->SetTrayDefaultItem();
    Changed();
}

void SettingsWindow::cmbSoundBirthdayChange()
{
    // The shared choice has run "Browse..." and settled the index already.
    program_->Settings.BirthdaySound = sound_->StoredPath();
    Changed();
}

void SettingsWindow::listBoxLanguageClick()
{
    if (loading_)
        return;
    QListWidgetItem* item = listBoxLanguage->currentItem();
    // With no current item, LanguageChoice gets a null pointer. It returns a name only when the
    // stored language should change.
    const std::string clicked = item ? item->text().toStdString() : std::string();
    if (const std::optional<std::string> name =
            LanguageChoice(program_->Settings.LanguageName, item ? &clicked : nullptr)) {
        program_->Settings.LanguageName = *name;
        LanguagePending = true;
        Changed();
    }
}

// Runs in order: the settings files first, then the autostart entry, then the language. A failure
// in either of the first two returns before the language is applied and leaves Apply enabled.
bool SettingsWindow::btnApplyClick()
{
    const SettingsFileResult saved = SaveSettings(program_->Settings, program_->DataFolder.toStdString());
    if (saved.Failed()) {
        // The old files are whole; the changes stay live and can be applied again.
        program_->ShowInformation(Text(saved.Report), false);
        btnApply->setEnabled(true);
        return false;
    }
    // The autostart entry is written only when the check box and the current entry disagree.
    if (chBoxStartAtLogin->isChecked() != StartsAtLogin(AutostartPlacesFromEnvironment())) {
        const FileError written =
            SetStartAtLogin(AutostartPlacesFromEnvironment(), chBoxStartAtLogin->isChecked(), RunningBinaryPath());
        if (written.Failed()) {
            program_->ShowInformation(Text(written.Message), false);
            btnApply->setEnabled(true);
            return false;
        }
    }
    if (LanguagePending) {
        program_->ApplyLanguage();
        // Once a language has been applied here, showEvent stops resetting the Styles caption.
        startupStylesCaption_ = false;
        Redraw();
        LanguagePending = false;
    }
    btnApply->setEnabled(false);
    return true;
}

void SettingsWindow::btnOkClick()
{
    // Ok closes only when everything was written; otherwise the window stays open with Apply
    // enabled.
    if (btnApplyClick())
        accept();
}

void SettingsWindow::btnDefaultClick()
{
    // Does nothing while an information box is showing, and asks for confirmation before resetting
    // anything.
    if (program_->Windows().Showing(WindowId::InformationBox))
        return;
    if (program_->ShowInformation(Text(program_->Language.Entry(183)), true) != QDialog::Accepted)
        return;
    AppSettings& s = program_->Settings;
    // Defaults take effect at once, like any control change: the main window position, the hot
    // keys, the colours, the tray default and the calendar.
    SetDefaultSettings(s, program_->ProgramFolder.toStdString());
    program_->MainWidget()->move(s.MainLeft, s.MainTop);
    if (!program_->HotKeysAreRegistered())
        program_->RegisterHotKeys();
    ApplySchemeToSettingsWindow();
    program_->SetTrayDefaultItem();
    Redraw();
    LoadSettingsControls();
    // LoadSettingsControls leaves Apply as it is because loading_ blocks Changed, so Apply is
    // enabled here to let the defaults be written, or reverted on closing.
    btnApply->setEnabled(true);
}

void SettingsWindow::done(int result)
{
    // If the frame's CloseQuery refuses, the window stays open and nothing is reverted.
    if (!frame_->CloseQuery(result))
        return;
    // While the session is ending, FormClose is skipped, so unapplied changes are not reverted.
    if (!program_->FrameSessionEnding())
        FormClose();
    QDialog::done(result);
}

void SettingsWindow::FormClose()
{
    // A group switch under way goes on while the window is hidden, so the
    // next showing finds the chosen group in its place.
    if (program_->SoundPlaying)
        program_->StopSound();
    // An enabled Apply means there are unapplied changes, and only then are the files read back.
    if (btnApply->isEnabled())
        RevertSettings();
}

void SettingsWindow::RevertSettings()
{
    QWidget* main = program_->MainWidget();
    // The main window's current position goes to StepsAfterRevert, which decides where the window
    // ends up.
    const QPoint kept = main->pos();
    // The record itself is the fallback: what a damaged file cannot give
    // stays as it is in memory.
    const AppSettings current = program_->Settings;
    // The copy taken just before serves as the fallback for anything the files cannot supply.
    const SettingsFileResult loaded = LoadSettings(program_->Settings, program_->DataFolder.toStdString(), current);
    const RevertSteps steps =
        StepsAfterRevert(program_->Settings, program_->HotKeysAreRegistered(), kept.x(), kept.y());
    if (steps.RedrawCalendar)
        Redraw();
    if (steps.ApplyScheme)
        program_->ApplyColorScheme(ColorsOfIndices(SchemeIndicesOf(program_->Settings)));
    main->move(steps.MainLeft, steps.MainTop);
    ApplyHotKeyChange(steps.HotKeys);
    if (steps.TrayDefault)
        program_->SetTrayDefaultItem();
    btnApply->setEnabled(false);
    LanguagePending = false;
    // The load failure is reported after every step has run, so the live state is settled first.
    if (loaded.Failed())
        program_->ShowInformation(Text(loaded.Report), false);
}

void SettingsWindow::SelectSettingsGroup(int group)
{
    for (int i = 0; i < SettingsGroupCount; ++i) {
        QLabel* label = groupLabels_[std::size_t(i)];
        SetBold(label, i == group);
        // Labels of other groups show a pointing hand, which marks them as clickable.
        label->setCursor(i == group ? Qt::ArrowCursor : Qt::PointingHandCursor);
    }
    // The timer is started even without animation: the immediate tick below may finish the switch
    // and stop it, and otherwise ticks go on every 10 ms.
    tmrShowGroups->start();
    // Without animation the switch is done in one tick; do it now.
    if (!program_->Settings.UseAnimation)
        tmrShowGroupsTimer();
}

std::array<GroupPlace, SettingsGroupCount> SettingsWindow::GroupPlaces() const
{
    std::array<GroupPlace, SettingsGroupCount> places;
    for (int i = 0; i < SettingsGroupCount; ++i)
        places[std::size_t(i)] = {groups_[std::size_t(i)]->isVisibleTo(this), groups_[std::size_t(i)]->x()};
    return places;
}

void SettingsWindow::SetGroupPlaces(const std::array<GroupPlace, SettingsGroupCount>& places)
{
    for (int i = 0; i < SettingsGroupCount; ++i) {
        QGroupBox* group = groups_[std::size_t(i)];
        group->move(places[std::size_t(i)].Left, GroupTop);
        group->setVisible(places[std::size_t(i)].Visible);
    }
}

// Reads each group's visibility and x, lets GroupSwitchTick move them toward SettingsGroup, writes
// them back, and stops the timer once the tick reports the switch done.
void SettingsWindow::tmrShowGroupsTimer()
{
    std::array<GroupPlace, SettingsGroupCount> places = GroupPlaces();
    const bool finished = GroupSwitchTick(places, SettingsGroup, program_->Settings.UseAnimation);
    SetGroupPlaces(places);
    if (finished)
        tmrShowGroups->stop();
}

bool SettingsWindow::eventFilter(QObject* watched, QEvent* event)
{
    // Hovering a group label makes it bold; leaving returns every label but
    // the current group's to a plain font.
    for (int i = 0; i < SettingsGroupCount; ++i) {
        QLabel* label = groupLabels_[std::size_t(i)];
        if (watched != label)
            continue;
        // Enter and MouseMove both set bold, so the label is bold again if it was made plain while
        // the pointer was over it.
        if (event->type() == QEvent::Enter || event->type() == QEvent::MouseMove)
            SetBold(label, true);
        else if (event->type() == QEvent::Leave) {
            for (int j = 0; j < SettingsGroupCount; ++j)
                SetBold(groupLabels_[std::size_t(j)], j == SettingsGroup);
        }
    }
    // No event is consumed here; each one is passed on to QDialog::eventFilter.
    return QDialog::eventFilter(watched, event);
}
