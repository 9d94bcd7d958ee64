/*
 * Runs SettingsWindow over a real MainWindow built by the ItemWindows fixture in its own data
 * folder, with a FakeHotKeyGrabber in place of system hot keys. Each case writes Settings.cw and
 * Str.cw through start(), opens the window and works its controls by object name. It then compares
 * three things: the live settings in the main window, the stored files decoded by stored(), and
 * side effects counted through redraws_ and keys_->Held. Scripted answers for InformationBox come
 * from answers_. start must run before open, and open before any child lookup.
 */
#include "app/autostart.h"
#include "app/tray_commands.h"
#include "app/ui/main_window.h"
#include "app/ui/tray_menu.h"
#include "item_windows_fixture.h"
#include "platform/fake_hot_key_grabber.h"
#include "settings/english_texts.h"
#include "settings/settings_files.h"
#include "settings/settings_record.h"
#include "settings/settings_strings.h"
#include "settings/ui/settings_window.h"
#include "store/read_file.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

// The Settings window over a real main window and data folder: what is live
// while it is open, what Apply and Ok keep, and what every other way of
// closing puts back.
class SettingsWindowTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void cancelAfterNoChangeLeavesBothFilesAlone();
    void openedFromTheTrayMenu();
    void fontSizeRedrawsAndCancelRestoresIt();
    void schemeRepaintsAndCancelRestoresIt();
    void changedAloneChangesNoColour();
    void outOfPaletteColourIsKeptUntilChosen();
    void hotKeysOffThenCancelRegistersThemAgain();
    void languageChangesTextsOnlyOnApply();
    void browseCancelledOnFirstUseReturnsToNone();
    void defaultsAskFirstAndAreLiveButNotSaved();
    void unwritableFileIsReportedAndApplyStays();
    void groupSwitchWithoutAnimationIsInstant();
    void uninstalledFontIsShownAndKept();
    void doubleClickDefaultIsLiveAndCancelRestoresIt();
    void groupSwitchWithAnimationSlides();
    void startAtLoginIsWrittenOnApplyOnly();

private:
    void start(const AppSettings& settings);
    SettingsWindow* open();
    template <class W>
    W* child(const char* name) const
    {
        // Searches only the open settings window, so it needs open() first; a wrong name gives
        // null.
        return window_->findChild<W*>(QLatin1String(name));
    }
    static void choose(QComboBox* box, int index)
    {
        // setCurrentIndex alone does not emit activated, which only a user choice sends; emitting
        // it here runs the window's reaction as if the item were picked.
        box->setCurrentIndex(index);
        emit box->activated(index);
    }
    // The main window's live settings, which the settings window changes while it is open.
    AppSettings& settings() const { return w_->mainWindow->Settings; }
    AppSettings stored() const;

    std::unique_ptr<ItemWindows> w_;
    std::unique_ptr<InformationAnswers> answers_;
    FakeHotKeyGrabber* keys_ = nullptr;
    SettingsWindow* window_ = nullptr;
    int redraws_ = 0;
};

namespace {

AppSettings Base()
{
    // A first-start record in English, with the start time 9:04.
    AppSettings s = FirstStartSettings(ItemWindows::ProgramFolder().toStdString(), 9, 4, "English");
    s.UseAnimation = false; // no slides: every step is at once
    // A fixed font and size, so the size box shows "12" and later choices can be compared against
    // it.
    s.CalendarFontName = "DejaVu Sans";
    s.CalendarFontSize = 12;
    return s;
}

QByteArray Bytes(const std::string& s)
{
    return QByteArray(s.data(), qsizetype(s.size()));
}

} // namespace

void SettingsWindowTest::init()
{
    w_ = std::make_unique<ItemWindows>();
    redraws_ = 0;
    window_ = nullptr;
}

void SettingsWindowTest::cleanup()
{
    // answers_ holds the information box taken from the fixture, so it is released before the
    // fixture.
    answers_.reset();
    if (window_)
        window_->hide();
    w_.reset();
}

void SettingsWindowTest::start(const AppSettings& s)
{
    // Both files are written before the main window exists, so its start-up reads them.
    w_->Write(QStringLiteral("Settings.cw"), Bytes(EncodeSettingsRecord(s)));
    w_->Write(QStringLiteral("Str.cw"), Bytes(EncodeSettingsStrings(s)));
    keys_ = new FakeHotKeyGrabber;
    // keys_ stays a plain pointer so the test can look at the held keys.
    w_->mainWindow = std::make_unique<MainWindow>(ItemWindows::ProgramFolder(), w_->clock, nullptr, keys_);
    w_->mainWindow->show(); // start-up: loads the settings, registers the keys
    // Lets queued start-up work finish before the test hooks in.
    QCoreApplication::processEvents();
    // Hooked after start-up, so redraws_ counts only what the test causes.
    w_->mainWindow->RedrawDesktopCalendar = [this] { ++redraws_; };
    answers_ = std::make_unique<InformationAnswers>(w_->Get<InformationBox>(WindowId::InformationBox));
}

SettingsWindow* SettingsWindowTest::open()
{
    window_ = w_->Get<SettingsWindow>(WindowId::Settings);
    window_->show();
    return window_;
}

AppSettings SettingsWindowTest::stored() const
{
    AppSettings s;
    DecodeSettingsRecord(w_->Read(QStringLiteral("Settings.cw")).toStdString(), s);
    DecodeSettingsStrings(w_->Read(QStringLiteral("Str.cw")).toStdString(), s);
    return s;
}

void SettingsWindowTest::cancelAfterNoChangeLeavesBothFilesAlone()
{
    start(Base());
    open();
    // Apply starts disabled while nothing has changed.
    QVERIFY(!window_->btnApply->isEnabled());
    // Files changed behind the program's back: Cancel must neither read nor write them.
    AppSettings other = Base();
    other.CalendarFontSize = 22;
    other.LanguageName = "German";
    const QByteArray record = Bytes(EncodeSettingsRecord(other));
    const QByteArray strings = Bytes(EncodeSettingsStrings(other));
    w_->Write(QStringLiteral("Settings.cw"), record);
    w_->Write(QStringLiteral("Str.cw"), strings);
    const AppSettings before = settings();
    window_->btnCancel->click();
    QVERIFY(!window_->isVisible());
    QCOMPARE(settings(), before);
    QCOMPARE(w_->Read(QStringLiteral("Settings.cw")), record);
    QCOMPARE(w_->Read(QStringLiteral("Str.cw")), strings);
    // No redraw either, since there was nothing to put back.
    QCOMPARE(redraws_, 0);
}

void SettingsWindowTest::openedFromTheTrayMenu()
{
    start(Base());
    QAction* entry = TrayMenuEntry(w_->mainWindow->commandMenu, "btnSettings");
    QVERIFY(entry->isEnabled());
    bool shown = false;
    QWidget* settingsWindow = w_->Get<SettingsWindow>(WindowId::Settings);
    WhenShown(settingsWindow, [&] {
        shown = true;
        auto* window = static_cast<SettingsWindow*>(settingsWindow);
        // The General group, with the others away; the window fits a small screen.
        QVERIFY(window->grBoxGeneral->isVisible());
        QVERIFY(!window->grBoxCalendar->isVisible());
        QVERIFY(!window->grBoxSoundLanguage->isVisible());
        // Must fit within 1280 by 800.
        QVERIFY(window->frameGeometry().width() <= 1280 && window->frameGeometry().height() <= 800);
        window->btnCancel->click();
    });
    // The callback above closes the window while it is shown.
    w_->mainWindow->RunCommand(TrayCommand::Settings);
    QVERIFY(shown);
}

void SettingsWindowTest::fontSizeRedrawsAndCancelRestoresIt()
{
    start(Base());
    open();
    auto* size = child<QComboBox>("cmbSize");
    QCOMPARE(size->currentText(), QStringLiteral("12"));
    // Going from 12 to 18 changes the setting at once, causes one redraw and enables Apply.
    choose(size, size->findText(QStringLiteral("18")));
    QCOMPARE(settings().CalendarFontSize, 18);
    QCOMPARE(redraws_, 1);
    QVERIFY(window_->btnApply->isEnabled());
    // A check box of the calendar: live in the settings, redrawn at once.
    QTest::mouseClick(child<QLabel>("lblShowCalendar"), Qt::LeftButton);
    QVERIFY(!settings().ShowCalendar);
    QCOMPARE(redraws_, 2);
    window_->btnCancel->click();
    // Cancel puts both values back with one more redraw, giving 3, and the live settings again
    // match the files.
    QCOMPARE(settings().CalendarFontSize, 12);
    QVERIFY(settings().ShowCalendar);
    QCOMPARE(redraws_, 3);
    QCOMPARE(stored(), settings());
}

void SettingsWindowTest::schemeRepaintsAndCancelRestoresIt()
{
    start(Base());
    // Another window, made before, takes the scheme live as well.
    auto* editor = w_->Get<QWidget>(WindowId::RemindEditor);
    open();
    // Silver is Base's scheme. Navy's begin colour 4 reappears below as the begin box's index.
    const SchemeColors silver = ColorsOfIndices({8, 15, 0});
    const SchemeColors navy = ColorsOfIndices({4, 11, 15});
    QCOMPARE(*w_->mainWindow->ShownColors, silver);
    QTest::mouseClick(child<QLabel>("lblNavy"), Qt::LeftButton);
    QVERIFY(child<QRadioButton>("rbtnNavy")->isChecked());
    QCOMPARE(*w_->mainWindow->ShownColors, navy);
    // The editor was made before the window opened and still repaints with Navy.
    QCOMPARE(SchemeShownBy(editor, "lblTitle"), std::optional(navy));
    QCOMPARE(SchemeShownBy(window_, "lblHotKeys"), std::optional(navy));
    QCOMPARE(settings().ColorScheme, SchemeNavy);
    QCOMPARE(child<QComboBox>("clBoxBeginColor")->currentIndex(), 4);
    window_->btnCancel->click();
    QCOMPARE(settings().ColorScheme, SchemeSilver);
    QCOMPARE(SchemeShownBy(editor, "lblTitle"), std::optional(silver));
}

void SettingsWindowTest::changedAloneChangesNoColour()
{
    start(Base());
    open();
    const AppSettings before = settings();
    const SchemeColors shown = *w_->mainWindow->ShownColors;
    // Choosing Changed alone alters no setting and no colour, yet enables Apply.
    QTest::mouseClick(child<QLabel>("lblChanged"), Qt::LeftButton);
    QVERIFY(child<QRadioButton>("rbtnChanged")->isChecked());
    QCOMPARE(settings(), before);
    QCOMPARE(*w_->mainWindow->ShownColors, shown);
    QVERIFY(window_->btnApply->isEnabled());

    // A colour box by hand: Changed, and only that colour.
    QTest::mouseClick(child<QLabel>("lblBlack"), Qt::LeftButton);
    // After Black, setting the end colour to 9 keeps Black's other two indices, giving {0, 9, 11},
    // and switches the scheme to Changed.
    choose(child<QComboBox>("clBoxEndColor"), 9);
    QVERIFY(child<QRadioButton>("rbtnChanged")->isChecked());
    QCOMPARE(settings().ColorScheme, SchemeChanged);
    QCOMPARE(SchemeIndicesOf(settings()), (SchemeIndices{0, 9, 11}));
    QCOMPARE(*w_->mainWindow->ShownColors, ColorsOfIndices({0, 9, 11}));
    window_->btnOk->click();
    QCOMPARE(stored().ColorScheme, SchemeChanged);
    QCOMPARE(stored().EndColor, 9);
}

void SettingsWindowTest::outOfPaletteColourIsKeptUntilChosen()
{
    AppSettings s = Base();
    s.BeginColor = 42;
    s.TodayColor = -3;
    start(s);
    open();
    auto* begin = child<QComboBox>("clBoxBeginColor");
    // 42 and -3 match no palette entry, so both boxes show no current item.
    QCOMPARE(begin->currentIndex(), -1);
    QCOMPARE(begin->placeholderText(), QStringLiteral("Silver"));
    QCOMPARE(child<QComboBox>("clBoxToday")->currentIndex(), -1);
    // Another change and Ok: the odd values are written back as they were.
    QTest::mouseClick(child<QLabel>("lblShowYear"), Qt::LeftButton);
    // Ok writes the unrelated change and leaves the odd colour values unchanged.
    window_->btnOk->click();
    QCOMPARE(stored().BeginColor, 42);
    QCOMPARE(stored().TodayColor, -3);
    QCOMPARE(stored().ShowYear, false);
}

void SettingsWindowTest::hotKeysOffThenCancelRegistersThemAgain()
{
    start(Base());
    // After start-up every hot key is held.
    QCOMPARE(int(keys_->Held.size()), HotKeyCount);
    open();
    QTest::mouseClick(child<QLabel>("lblHotKeys"), Qt::LeftButton);
    QVERIFY(!child<QCheckBox>("chBoxHotKeys")->isChecked());
    // Unticking releases the keys at once, before any Apply.
    QVERIFY(keys_->Held.empty());
    QVERIFY(!w_->mainWindow->HotKeysRegistered);
    window_->btnCancel->click();
    QCOMPARE(int(keys_->Held.size()), HotKeyCount);
    QVERIFY(w_->mainWindow->HotKeysRegistered);
    QVERIFY(settings().UseHotKeys);
}

void SettingsWindowTest::languageChangesTextsOnlyOnApply()
{
    start(Base());
    QAction* entry = TrayMenuEntry(w_->mainWindow->commandMenu, "btnSettings");
    const QString english = entry->text();
    open();
    auto* list = child<QListWidget>("listBoxLanguage");
    QCOMPARE(list->currentItem()->text(), QStringLiteral("English"));
    const auto german = list->findItems(QStringLiteral("German"), Qt::MatchExactly);
    QCOMPARE(german.size(), 1);
    list->setCurrentItem(german.first());
    QCOMPARE(settings().LanguageName, std::string("German"));
    // The new language is chosen in the settings, but its texts wait for Apply, so the menu entry
    // keeps its English text.
    QVERIFY(window_->LanguagePending);
    QCOMPARE(entry->text(), english);
    window_->btnCancel->click();
    QCOMPARE(settings().LanguageName, std::string("English"));
    QCOMPARE(entry->text(), english);

    // Again, with Apply: every window at once, and the file.
    redraws_ = 0;
    open();
    list->setCurrentItem(list->findItems(QStringLiteral("German"), Qt::MatchExactly).first());
    window_->btnApply->click();
    QVERIFY(!window_->LanguagePending);
    QVERIFY(!window_->btnApply->isEnabled());
    // Apply rewrites the texts of other windows too: the tray entry and this window's own Cancel
    // button.
    QCOMPARE(entry->text(), QStringLiteral("Einstellungen"));
    QCOMPARE(window_->btnCancel->text(), QStringLiteral("Abbrechen"));
    QCOMPARE(stored().LanguageName, std::string("German"));
    QCOMPARE(redraws_, 1);
    // After Apply, the applied values are what Cancel restores to, so German stays.
    window_->btnCancel->click(); // nothing left to undo
    QCOMPARE(settings().LanguageName, std::string("German"));
}

void SettingsWindowTest::browseCancelledOnFirstUseReturnsToNone()
{
    AppSettings s = Base();
    s.BirthdaySound.clear();
    start(s);
    open();
    auto* sound = child<QComboBox>("cmbSoundBirthday");
    QCOMPARE(sound->currentIndex(), 0);
    QTimer closer;
    // The file dialog runs its own event loop inside choose, so this timer rejects any visible one
    // every 10 ms from within that loop.
    connect(&closer, &QTimer::timeout, this, [] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (auto* dialog = qobject_cast<QFileDialog*>(w); dialog && dialog->isVisible())
                dialog->reject();
        }
    });
    closer.start(10);
    // Item 8 opens the file dialog; with no sound stored before, a cancelled dialog goes back to
    // item 0.
    choose(sound, 8);
    QCOMPARE(sound->currentIndex(), 0);
    QCOMPARE(settings().BirthdaySound, std::string());

    // A shipped sound is stored with the program folder.
    choose(sound, 3);
    QCOMPARE(QString::fromStdString(settings().BirthdaySound),
             ItemWindows::ProgramFolder() + QStringLiteral("sound/Bell.wav"));
}

void SettingsWindowTest::defaultsAskFirstAndAreLiveButNotSaved()
{
    AppSettings s = Base();
    s.ShowYear = false;
    s.ColorScheme = SchemeBlack;
    s.BeginColor = 0;
    s.EndColor = 8;
    s.FontColor = 11;
    s.DblClickAction = 5;
    s.UseHotKeys = false;
    start(s);
    const QByteArray record = w_->Read(QStringLiteral("Settings.cw"));
    open();
    const AppSettings before = settings();
    // The first answer is No: the question text is shown, and nothing changes.
    answers_->Answers = {false};
    window_->btnDefault->click();
    QCOMPARE(answers_->Shown, QStringList{QString::fromStdString(EnglishTexts[183].data())});
    QCOMPARE(settings(), before);
    QVERIFY(!window_->btnApply->isEnabled());
    QVERIFY(keys_->Held.empty());

    answers_->Answers = {true};
    // Yes applies the defaults live. The check boxes change, the scheme becomes Silver, the hot
    // keys are registered and the main window moves to 100,70, but Settings.cw keeps its bytes.
    window_->btnDefault->click();
    QVERIFY(settings().ShowYear);
    QCOMPARE(settings().DblClickAction, 0);
    QCOMPARE(settings().LanguageName, std::string("English"));
    QVERIFY(child<QCheckBox>("chBoxShowYear")->isChecked());
    QVERIFY(child<QRadioButton>("rbtnSilver")->isChecked());
    QCOMPARE(*w_->mainWindow->ShownColors, ColorsOfIndices({8, 15, 0}));
    QCOMPARE(int(keys_->Held.size()), HotKeyCount);
    QCOMPARE(w_->mainWindow->pos(), QPoint(100, 70));
    QCOMPARE(w_->Read(QStringLiteral("Settings.cw")), record);
    // Not applied: Cancel puts the stored settings back (after the slide
    // out: the defaults turned animation on).
    window_->btnCancel->click();
    QTRY_VERIFY(!window_->isVisible());
    // Cancel puts the stored record back: Black again, and with UseHotKeys false the keys are
    // released.
    QCOMPARE(settings().ColorScheme, SchemeBlack);
    QVERIFY(keys_->Held.empty());
}

void SettingsWindowTest::unwritableFileIsReportedAndApplyStays()
{
    start(Base());
    open();
    QTest::mouseClick(child<QLabel>("lblShowMonth"), Qt::LeftButton);
    // A Str.cw too large to be ours is never replaced.
    const QByteArray big(int(ReadLimit::StringsFile) + 1, 'x');
    w_->Write(QStringLiteral("Str.cw"), big);
    window_->btnOk->click();
    // Ok fails here. The window stays open, Apply stays enabled and one message names Str.cw,
    // while the live change is kept.
    QVERIFY(window_->isVisible());
    QVERIFY(window_->btnApply->isEnabled());
    QCOMPARE(answers_->Shown.size(), 1);
    QVERIFY(answers_->Shown.first().contains(QStringLiteral("Str.cw")));
    QCOMPARE(w_->Read(QStringLiteral("Str.cw")), big);
    QVERIFY(!settings().ShowMonth);
    // Once the file can be written, Apply does it.
    w_->Write(QStringLiteral("Str.cw"), Bytes(EncodeSettingsStrings(settings())));
    window_->btnApply->click();
    QVERIFY(!window_->btnApply->isEnabled());
    QVERIFY(!stored().ShowMonth);
}

void SettingsWindowTest::groupSwitchWithoutAnimationIsInstant()
{
    start(Base());
    open();
    QTest::mouseClick(window_->lblSound, Qt::LeftButton);
    // Group 2 holds sound and language; without animation it appears at once at its resting
    // position.
    QCOMPARE(window_->SettingsGroup, 2);
    QVERIFY(window_->grBoxSoundLanguage->isVisible());
    QVERIFY(!window_->grBoxGeneral->isVisible());
    QCOMPARE(window_->grBoxSoundLanguage->x(), GroupRestLeft);
    // A bold label marks the group shown.
    QVERIFY(window_->lblSound->font().bold());
    QVERIFY(!window_->lblGeneral->font().bold());
    // The group shown last is shown again next time.
    window_->btnCancel->click();
    open();
    // Reopening shows the sound group again without a click.
    QVERIFY(window_->grBoxSoundLanguage->isVisible());
}

void SettingsWindowTest::uninstalledFontIsShownAndKept()
{
    AppSettings s = Base();
    s.CalendarFontName = "No Such Font 123";
    start(s);
    open();
    auto* font = child<QComboBox>("cmbCalendarFont");
    // A font that is not installed is still shown by name in the font box.
    QCOMPARE(font->currentText(), QStringLiteral("No Such Font 123"));
    choose(child<QComboBox>("cmbSize"), 0);
    window_->btnOk->click();
    QCOMPARE(stored().CalendarFontName, std::string("No Such Font 123"));
    // Size item 0 is 6, and the unknown font name is written back unchanged.
    QCOMPARE(stored().CalendarFontSize, 6);
}

void SettingsWindowTest::doubleClickDefaultIsLiveAndCancelRestoresIt()
{
    start(Base());
    QMenu* menu = w_->mainWindow->commandMenu;
    // A bold tray entry marks the double-click command.
    const auto bold = [menu](const char* entry) { return TrayMenuEntry(menu, entry)->font().bold(); };
    QVERIFY(bold("btnAddRemind"));
    open();
    // The bold mark moves to the Settings entry at once.
    choose(child<QComboBox>("cmbDblClick"), 13); // Settings
    QCOMPARE(settings().DblClickAction, 13);
    QVERIFY(bold("btnSettings"));
    QVERIFY(!bold("btnAddRemind"));
    window_->btnCancel->click();
    QCOMPARE(settings().DblClickAction, 0);
    QVERIFY(bold("btnAddRemind"));
    QVERIFY(!bold("btnSettings"));
}

void SettingsWindowTest::groupSwitchWithAnimationSlides()
{
    AppSettings s = Base();
    s.UseAnimation = true;
    start(s);
    open();
    // Waits for the window's own slide-in to end before switching groups.
    QTRY_VERIFY(!window_->tmrShow->isActive());
    // With animation the calendar group waits off the window, and comes in sliding.
    QCOMPARE(window_->grBoxCalendar->x(), GroupAwayLeft);
    QTest::mouseClick(window_->lblCalendar, Qt::LeftButton);
    // During the slide both groups are visible; at its end only the calendar group remains.
    QVERIFY(window_->grBoxGeneral->isVisible());
    QVERIFY(window_->tmrShowGroups->isActive());
    QTRY_VERIFY(!window_->tmrShowGroups->isActive());
    QVERIFY(!window_->grBoxGeneral->isVisible());
    QVERIFY(window_->grBoxCalendar->isVisible());
    QCOMPARE(window_->grBoxCalendar->x(), GroupRestLeft);
    // Animation off from here: the box takes the calendar group to its place.
    QTest::mouseClick(window_->lblGeneral, Qt::LeftButton);
    // Waits for the general group's slide to finish before the animation box is clicked.
    QTRY_VERIFY(window_->grBoxGeneral->isVisible() && !window_->tmrShowGroups->isActive());
    QTest::mouseClick(window_->findChild<QLabel*>(QStringLiteral("lblAnimation")), Qt::LeftButton);
    QVERIFY(!settings().UseAnimation);
    QCOMPARE(window_->grBoxCalendar->x(), GroupRestLeft);
}

// The box writes the user's autostart entry on Apply, removes it when
// unticked, and Cancel writes nothing.
void SettingsWindowTest::startAtLoginIsWrittenOnApplyOnly()
{
    // The entry goes below the temporary HOME, never into the real one.
    qunsetenv("XDG_CONFIG_HOME");
    // Points the system autostart folders inside HOME too, so entries installed on the machine
    // cannot count.
    qputenv("XDG_CONFIG_DIRS", QFile::encodeName(QDir::homePath() + QStringLiteral("/system-xdg")));
    // The entry expected in the user's autostart folder, named from DesktopId.
    const QString entry = QDir::homePath() + QStringLiteral("/.config/autostart/")
        + QString::fromUtf8(DesktopId.data(), DesktopId.size()) + QStringLiteral(".desktop");
    start(Base());
    open();
    auto* box = child<QCheckBox>("chBoxStartAtLogin");
    QVERIFY(box);
    QVERIFY(!box->isChecked());

    // Ticking only enables Apply; the entry appears on Apply or Ok.
    box->click();
    QVERIFY(window_->btnApply->isEnabled());
    QVERIFY(!QFile::exists(entry));
    window_->btnCancel->click();
    QVERIFY(!QFile::exists(entry));

    open();
    QVERIFY(!child<QCheckBox>("chBoxStartAtLogin")->isChecked());
    child<QCheckBox>("chBoxStartAtLogin")->click();
    window_->btnOk->click();
    QVERIFY(QFile::exists(entry));
    // StartsAtLogin, reading the same XDG paths, agrees with the file.
    QVERIFY(StartsAtLogin(AutostartPlacesFromEnvironment()));

    open();
    QVERIFY(child<QCheckBox>("chBoxStartAtLogin")->isChecked());
    child<QCheckBox>("chBoxStartAtLogin")->click();
    window_->btnApply->click();
    // Unticking and then Apply removes the entry again.
    QVERIFY(!StartsAtLogin(AutostartPlacesFromEnvironment()));
    qunsetenv("XDG_CONFIG_DIRS");
}

QTEST_MAIN(SettingsWindowTest)
#include "tst_settings_window.moc"
