/*
 * Drives MainWindow's tray icon, tray menu and hot keys through FakeTrayIcon, FakeHotKeyGrabber
 * and a FakeClock set to a fixed time. init points HOME at an empty temporary folder and makeForm
 * saves ordinary settings there, so every test starts from a normal start with its own data
 * folder. Windows that open modally block inside their own event loop, so each test queues a
 * zero-delay QTimer::singleShot before the blocking call; the lambda then runs inside that loop,
 * reads the window and closes it. Tests that restart the program reset form_ and call makeForm
 * again over the same folder, which lets them check what is remembered from one start to the next.
 */
#include "app/desktop_messages.h"
#include "app/tray_commands.h"
#include "app/ui/main_window.h"
#include "app/ui/quit_question.h"
#include "app/ui/tray_frames.h"
#include "app/ui/tray_menu.h"
#include "platform/fake_audio_output.h"
#include "platform/fake_clock.h"
#include "platform/fake_hot_key_grabber.h"
#include "platform/fake_tray_icon.h"
#include "settings/hotkey_table.h"
#include "settings/settings_files.h"
#include "ui/information_box.h"

#include <QAction>
#include <QDesktopServices>
#include <QDir>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QApplication>
#include <QtTest>

#include <optional>

#include "numbered_language.h"

namespace {

// Object names of every menu entry. The order matters: entries in menuHoldsEveryEntryInTheLanguage
// pairs with it index by index, and the default-entry test checks each name against the marked
// set.
const char* const AllEntries[] = {
    "btnShowItems", "btnShowAll",   "btnShowRemind",    "btnShowDaily", "btnShowBirthday",
    "btnAddItem",   "btnAddRemind", "btnAddDaily",      "btnAddBirthday", "btnFeatures",
    "btnCalendar",  "btnTodayHolidays", "btnShutDown",  "btnWallpaperChanger", "btnHelp",
    "btnHelpTopics", "btnAbout",    "btnSettings",      "btnExit",
};

// Receives the URLs the program asks the desktop to open.
class UrlCatcher : public QObject {
    Q_OBJECT
public:
    // Every URL handed to open, in the order it arrived.
    QList<QUrl> Opened;
public slots:
    // QDesktopServices calls this slot by its name once the object is registered as a scheme's
    // handler, so the URL is recorded and nothing is launched.
    void open(const QUrl& url) { Opened << url; }
};

} // namespace

// QtTest runs init before each private slot and cleanup after it, so each test gets a new
// temporary HOME, a new clock and a new MainWindow.
class TrayMenuTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void iconAtRestWithTooltipAndMenu();
    void iconIsDrawnForEachSizeWithoutBlur();
    void menuHoldsEveryEntryInTheLanguage();
    void entriesFollowTheWindowsTheProgramHas();
    void defaultEntryFollowsTheDoubleClickSetting_data();
    void defaultEntryFollowsTheDoubleClickSetting();
    void iconCyclesWhileAlertsAreOpen();
    void quitQuestionKeepsTheMenuAwayFromAnEndingAlert();
    void doubleClickRunsTheSettingOrOnlyRaises_data();
    void doubleClickRunsTheSettingOrOnlyRaises();
    void exclusiveCommandsOpenModallyOrAreRefused();
    void singleCommandsOpenOnceAndRaise();
    void listsOpenOnAllItems();
    void todayHolidaysOrTheirAbsence();
    void helpTopicsOpensTheHelpBesideTheProgram();
    void helpWithNothingToOpenItIsReported();
    void missingNotificationAreaIsReportedOnce_data();
    void missingNotificationAreaIsReportedOnce();
    void hotKeysShowTheirKeysAndRunTheMenusCommands();
    void hotKeysTakenElsewhereAreReportedOnce();
    void hotKeyReportOnAFirstStartSpeaksTheInterfaceLanguage();
    void noKeyGrabsAvailable();
    void desktopBoundKeysShowTheDesktopsTriggers();
    void desktopRefusingTheKeysIsReportedOnce();

private:
    // Builds a MainWindow with new fakes and saves normal-start settings into its data folder;
    // init calls it, and so do the tests that restart the program over the same folder.
    void makeForm();
    // A plain window in place of one of the program's, before its first use.
    void StandIn(WindowId id, QWidget* window)
    {
        // The factory returns the same pointer on every call. Tests create these windows with
        // form_ as their parent, so they are deleted along with it.
        form_->Windows().Define(id, [window] { return window; });
    }

    // Used as HOME, so the program's data folder and settings live inside it and are deleted with
    // it.
    std::unique_ptr<QTemporaryDir> home_;
    std::unique_ptr<FakeClock> clock_;
    std::unique_ptr<MainWindow> form_;
    // These two are handed to MainWindow in makeForm and kept here only to read and drive them;
    // the test never deletes them.
    FakeTrayIcon* tray_ = nullptr;
    FakeHotKeyGrabber* keys_ = nullptr;
};

void TrayMenuTest::init()
{
    home_ = std::make_unique<QTemporaryDir>();
    QVERIFY(home_->isValid());
    // With XDG_DATA_HOME unset, Qt's standard data location falls back to HOME/.local/share, which
    // now lies inside the temporary folder.
    QDir().mkpath(home_->path() + QStringLiteral("/.local/share"));
    qputenv("HOME", QFile::encodeName(home_->path()));
    qunsetenv("XDG_DATA_HOME");
    // A fixed date and time, so anything that depends on today gives the same result on every run.
    clock_ = std::make_unique<FakeClock>(2026, 3, 14, 9, 4, 55);
    makeForm();
}

void TrayMenuTest::makeForm()
{
    tray_ = new FakeTrayIcon;
    keys_ = new FakeHotKeyGrabber;
    // The program folder does not exist; the help test expects its URL to be built from this same
    // path.
    form_ = std::make_unique<MainWindow>(QStringLiteral("/nonexistent/program/"), *clock_, tray_, keys_);
    QVERIFY(!form_->CreationFailed());
    // A normal start: a first start would ask its question.
    AppSettings settings = FirstStartSettings("/nonexistent/program/", 9, 4);
    // Turned off before saving, so the settings the program reads back carry it.
    settings.UseAnimation = false;
    // Saved before any show, so start-up finds existing settings and takes the normal path rather
    // than the first-start question.
    QVERIFY(!SaveSettings(settings, form_->DataFolder.toStdString()).Failed());
}

void TrayMenuTest::cleanup()
{
    // Only the window is reset here; init replaces home_ and clock_ before the next test.
    form_.reset();
}

void TrayMenuTest::iconAtRestWithTooltipAndMenu()
{
    QVERIFY(tray_->Visible);
    QCOMPARE(tray_->ToolTip, QStringLiteral("Chimewell 2.0"));
    QCOMPARE(tray_->Menu(), form_->commandMenu);
    // Icons are compared by cacheKey, which matches only when both refer to the same icon data, so
    // frame 0 must be the exact icon that is installed.
    QCOMPARE(tray_->IconValue.cacheKey(), TrayFrame(0).cacheKey());
    // The windows carry the same bell.
    QCOMPARE(QApplication::windowIcon().cacheKey(), TrayFrame(0).cacheKey());
}

void TrayMenuTest::iconIsDrawnForEachSizeWithoutBlur()
{
    // At twice the scale the bell is the same drawing with each pixel doubled,
    // never a 16-pixel picture stretched and blurred.
    const QIcon icon = TrayFrame(0);
    QVERIFY(icon.availableSizes().contains(QSize(32, 32)));
    QVERIFY(icon.availableSizes().contains(QSize(256, 256)));
    const QImage small = icon.pixmap(QSize(16, 16)).toImage();
    const QImage twice = icon.pixmap(QSize(32, 32)).toImage();
    QCOMPARE(twice.size(), QSize(32, 32));
    // Every 32-pixel point must equal the 16-pixel point at half its coordinates: (5,7) at 32 must
    // match (2,3) at 16, so each small pixel fills a 2×2 block with no blending.
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x)
            QCOMPARE(twice.pixel(x, y), small.pixel(x / 2, y / 2));
    }
}

void TrayMenuTest::menuHoldsEveryEntryInTheLanguage()
{
    // Under the Numbered table each entry's text is "e" followed by its entry number, so the texts
    // below show which entry each action reads.
    form_->LanguageWindows.Apply(Numbered());
    QMenu* menu = form_->commandMenu;
    // entries[i] is the number expected for AllEntries[i]. Several numbers repeat: btnShowItems
    // and btnShowAll share 86, and the Add entries use the same 88 to 90 as the Show entries.
    const int entries[] = {86, 86, 88, 89, 90, 87, 88, 89, 90, 91, 93, 92, 94, 95, 96, 97, 98, 99, 100};
    for (int i = 0; i < int(std::size(AllEntries)); ++i) {
        QAction* action = TrayMenuEntry(menu, AllEntries[i]);
        QVERIFY2(action, AllEntries[i]);
        QCOMPARE(action->text(), QStringLiteral("e%1").arg(entries[i]));
    }
    // Top to bottom, separators where they belong.
    QStringList top;
    // Only the menu's own actions are listed, so just six entries appear; the others found by
    // TrayMenuEntry above sit in submenus, such as the one read next.
    for (QAction* action : menu->actions())
        top << (action->isSeparator() ? QStringLiteral("-") : action->text());
    QCOMPARE(top, (QStringList{"e86", "e87", "-", "e91", "-", "e96", "e99", "-", "e100"}));
    QStringList show;
    // The submenu is found as a child QMenu whose object name is the entry's name, and its actions
    // are listed by object name rather than by text.
    for (QAction* action : menu->findChild<QMenu*>(QStringLiteral("btnShowItems"))->actions())
        show << (action->isSeparator() ? QStringLiteral("-") : action->objectName());
    QCOMPARE(show, (QStringList{"btnShowAll", "-", "btnShowRemind", "btnShowDaily", "btnShowBirthday"}));
}

void TrayMenuTest::entriesFollowTheWindowsTheProgramHas()
{
    form_->show();
    QMenu* menu = form_->commandMenu;
    // Emitting the signal runs what the menu does just before it opens, without popping it up on
    // screen.
    emit menu->aboutToShow();
    // An entry is enabled exactly when the program has its window.
    std::optional<TrayCommand> missing;
    for (int c = 0; c < TrayCommandCount; ++c) {
        const TrayCommandInfo& info = CommandInfo(TrayCommand(c));
        // A command with no window is always expected to be enabled; any other is enabled only
        // when a factory is defined for its window.
        const bool has = info.Window == WindowId::None || form_->Windows().Defined(info.Window);
        QVERIFY2(TrayMenuEntry(menu, info.Entry)->isEnabled() == has, info.Entry.data());
        // Remembers a command whose window is missing, except for the TodayHolidays kind, for the
        // late-definition check at the end.
        if (!has && info.Kind != CommandKind::TodayHolidays)
            missing = info.Command;
    }
    for (const char* name : {"btnHelpTopics", "btnExit", "btnAddRemind", "btnShowRemind"})
        QVERIFY2(TrayMenuEntry(menu, name)->isEnabled(), name);
    // Start-up and the menu make no window: each waits for its first use.
    for (int id = 1; id < WindowIdCount; ++id)
        QVERIFY2(!form_->Windows().Built(WindowId(id)), qPrintable(QString::number(id)));
    // A window the program gains later enables its entry by the time the menu opens.
    if (missing) {
        const TrayCommandInfo& info = CommandInfo(*missing);
        StandIn(info.Window, new QDialog(form_.get()));
        emit menu->aboutToShow();
        QVERIFY(TrayMenuEntry(menu, info.Entry)->isEnabled());
    }
}

void TrayMenuTest::defaultEntryFollowsTheDoubleClickSetting_data()
{
    QTest::addColumn<int>("action");
    // Rows run from -1 to TrayCommandCount inclusive, so they include one value below and one
    // above the 0 to TrayCommandCount-1 range that entriesFollowTheWindowsTheProgramHas walks.
    for (int action = -1; action <= TrayCommandCount; ++action)
        QTest::newRow(qPrintable(QString::number(action))) << action;
}

void TrayMenuTest::defaultEntryFollowsTheDoubleClickSetting()
{
    QFETCH(int, action);
    // Start from another mark, so clearing is shown too.
    form_->Settings.DblClickAction = 3;
    form_->SetTrayDefaultItem();
    form_->Settings.DblClickAction = action;
    form_->SetTrayDefaultItem();
    // May name several entries or none; every name in AllEntries is checked against it, not only
    // the marked ones.
    const std::vector<std::string_view> marked = TrayDefaultEntries(action);
    for (const char* name : AllEntries) {
        const bool expected = std::find(marked.begin(), marked.end(), name) != marked.end();
        QVERIFY2(IsDefaultEntry(form_->commandMenu, name) == expected, name);
    }
}

void TrayMenuTest::iconCyclesWhileAlertsAreOpen()
{
    form_->show();
    // Two starts count two open alerts; the menu stays detached while the count is above zero.
    form_->StartAlertCycling();
    form_->StartAlertCycling();
    QCOMPARE(form_->AlertCount, 2);
    QVERIFY(form_->cycleIconTimer->isActive());
    QCOMPARE(form_->cycleIconTimer->interval(), 600);
    QCOMPARE(tray_->Menu(), nullptr);

    // Frames alternate 0, 1, 0, 1, so after these three calls frame 1 is showing; the reset to
    // frame 0 checked after the last stop has to come from the stop itself.
    form_->CycleTrayIcon();
    QCOMPARE(tray_->IconValue.cacheKey(), TrayFrame(1).cacheKey());
    form_->CycleTrayIcon();
    QCOMPARE(tray_->IconValue.cacheKey(), TrayFrame(0).cacheKey());
    form_->CycleTrayIcon();

    // The count goes from 2 to 1; the timer keeps running and the menu stays detached.
    form_->StopAlertCycling(); // one alert left
    QVERIFY(form_->cycleIconTimer->isActive());
    QCOMPARE(tray_->Menu(), nullptr);
    form_->StopAlertCycling();
    QVERIFY(!form_->cycleIconTimer->isActive());
    QCOMPARE(form_->TrayIconFrame(), 0);
    QCOMPARE(tray_->IconValue.cacheKey(), TrayFrame(0).cacheKey());
    QCOMPARE(tray_->Menu(), form_->commandMenu);

    // A stop too many changes nothing.
    form_->StopAlertCycling();
    // An extra stop leaves the count at 0, not -1, so the single start that follows makes it 1 and
    // detaches the menu again.
    QCOMPARE(form_->AlertCount, 0);
    form_->StartAlertCycling();
    QCOMPARE(tray_->Menu(), nullptr);
}

void TrayMenuTest::quitQuestionKeepsTheMenuAwayFromAnEndingAlert()
{
    form_->show();
    form_->StartAlertCycling();
    QMenu* seenWhileAsking = form_->commandMenu;
    // close() opens the quit question in its own event loop; this zero-delay lambda runs inside
    // that loop, ends the last alert and reads the menu while the question is still open.
    QTimer::singleShot(0, form_.get(), [&] {
        form_->StopAlertCycling(); // the alert closes while the question shows
        seenWhileAsking = tray_->Menu();
        form_->Windows().Get<QuitQuestion>(WindowId::QuitQuestion)->btnCancel->click();
    });
    // Cancel makes close() return false. seenWhileAsking started as the command menu, so reading
    // nullptr shows the menu stayed detached even though the alert count fell to zero.
    QVERIFY(!form_->close());
    QCOMPARE(seenWhileAsking, nullptr);
    QCOMPARE(tray_->Menu(), form_->commandMenu); // back once the question is gone
}

void TrayMenuTest::doubleClickRunsTheSettingOrOnlyRaises_data()
{
    QTest::addColumn<bool>("alert");
    QTest::addColumn<bool>("asked");
    QTest::newRow("menu attached: exit asks") << false << true;
    QTest::newRow("during an alert: nothing runs") << true << false;
}

void TrayMenuTest::doubleClickRunsTheSettingOrOnlyRaises()
{
    QFETCH(bool, alert);
    QFETCH(bool, asked);
    form_->show();
    form_->Settings.DblClickAction = 14; // Exit
    if (alert)
        form_->StartAlertCycling();
    bool wasAsked = false;
    // Queued before the clicks. If the quit question opens, the timer fires inside its loop and
    // cancels it; if nothing opens, no loop runs before the comparison, so wasAsked stays false.
    QTimer::singleShot(0, form_.get(), [&] {
        wasAsked = form_->Windows().Get<QuitQuestion>(WindowId::QuitQuestion)->isVisible();
        if (wasAsked)
            form_->Windows().Get<QuitQuestion>(WindowId::QuitQuestion)->btnCancel->click();
    });
    emit tray_->clicked(); // a double-click is a click first
    emit tray_->doubleClicked();
    QCOMPARE(wasAsked, asked);
    // The window is still shown after the clicks in both rows.
    QVERIFY(form_->isVisible());
}

void TrayMenuTest::exclusiveCommandsOpenModallyOrAreRefused()
{
    form_->show();
    // Numbered, so the refusal text reads as its entry number, e80.
    form_->Language = Numbered();
    auto* editor = new QDialog(form_.get());
    StandIn(WindowId::RemindEditor, editor);
    StandIn(WindowId::Settings, new QDialog(form_.get()));

    // Nothing open: the editor opens modally, but to the program's windows
    // only, so the tray icon (a window of its own) still answers.
    bool editorModal = false;
    // Fires inside the editor's exec loop and checks that the editor is the active modal widget
    // and is window-modal rather than application-modal.
    QTimer::singleShot(0, form_.get(), [&] {
        editorModal = editor->isVisible() && QApplication::activeModalWidget() == editor
                      && editor->windowModality() == Qt::WindowModal;
        editor->reject();
    });
    form_->RunCommand(TrayCommand::AddRemind);
    QVERIFY(editorModal);

    // The Settings window open: refused with entry 80, nothing else opens.
    form_->Windows().Get<QDialog>(WindowId::Settings)->show();
    // A shown Settings window counts as open, so the next exclusive command must be refused.
    QVERIFY(form_->AnyWindowOpen());
    QString shown;
    bool okOnly = false;
    QTimer::singleShot(0, form_.get(), [&] {
        shown = form_->Windows().Get<InformationBox>(WindowId::InformationBox)->lblInfo->text();
        // Only the OK button may show, so the refusal cannot be answered with Cancel.
        okOnly = !form_->Windows().Get<InformationBox>(WindowId::InformationBox)->btnCancel->isVisible();
        form_->Windows().Get<InformationBox>(WindowId::InformationBox)->btnOk->click();
    });
    form_->RunCommand(TrayCommand::AddRemind);
    QCOMPARE(shown, QStringLiteral("e80"));
    QVERIFY(okOnly);
    // After the refusal the editor must not open.
    QVERIFY(!editor->isVisible());

    // The Information box, the quit question and the world holidays do not count.
    form_->Windows().Get<QDialog>(WindowId::Settings)->hide();
    StandIn(WindowId::WorldHolidays, new QDialog(form_.get()));
    form_->Windows().Get<QDialog>(WindowId::WorldHolidays)->show();
    QVERIFY(!form_->AnyWindowOpen());
}

void TrayMenuTest::singleCommandsOpenOnceAndRaise()
{
    form_->show();
    auto* calendar = new QDialog(form_.get());
    StandIn(WindowId::YearCalendar, calendar);
    // The calendar opens without a modal loop, so RunCommand returns at once and no timer is
    // needed to read it.
    form_->RunCommand(TrayCommand::ShowCalendar);
    QVERIFY(calendar->isVisible());
    QVERIFY(!calendar->isModal());
    // The year calendar counts as open: exclusive commands are refused now.
    QVERIFY(form_->AnyWindowOpen());
    // A second run while the calendar is showing must leave that same window shown.
    form_->RunCommand(TrayCommand::ShowCalendar);
    QVERIFY(calendar->isVisible());
    QCOMPARE(form_->findChildren<QDialog*>().count(calendar), 1);
}

void TrayMenuTest::listsOpenOnAllItems()
{
    form_->show();
    for (const TrayCommand command : {TrayCommand::ShowRemind, TrayCommand::ShowBirthday}) {
        // Each pass builds a list window holding an rbtnAll radio button, a second radio button
        // that starts checked, and a DateTimePicker01 widget.
        auto* list = new QDialog(form_.get());
        auto* all = new QRadioButton(list);
        all->setObjectName(QStringLiteral("rbtnAll"));
        auto* chosen = new QRadioButton(list);
        // Radio buttons with the same parent are auto-exclusive in Qt, so checking rbtnAll later
        // unchecks this one.
        chosen->setChecked(true);
        auto* picker = new QWidget(list);
        picker->setObjectName(QStringLiteral("DateTimePicker01"));
        StandIn(command == TrayCommand::ShowRemind ? WindowId::RemindList : WindowId::BirthdayList, list);
        bool allChosen = false, pickerOff = false;
        // Runs inside the list's modal loop: rbtnAll must be checked and the picker disabled
        // before the list is rejected.
        QTimer::singleShot(0, form_.get(), [&] {
            allChosen = all->isChecked();
            pickerOff = !picker->isEnabled();
            list->reject();
        });
        form_->RunCommand(command);
        QVERIFY(allChosen);
        QVERIFY(pickerOff);
    }
}

void TrayMenuTest::todayHolidaysOrTheirAbsence()
{
    form_->show();
    form_->Language = Numbered();
    auto* holidays = new QDialog(form_.get());
    StandIn(WindowId::WorldHolidays, holidays);
    bool any = false;
    // The lambda reads any by reference, so the test changes the answer between the two runs
    // without replacing it.
    form_->LoadTodayHolidays = [&] { return any; };

    QString shown;
    QTimer::singleShot(0, form_.get(), [&] {
        shown = form_->Windows().Get<InformationBox>(WindowId::InformationBox)->lblInfo->text();
        form_->Windows().Get<InformationBox>(WindowId::InformationBox)->btnOk->click();
    });
    // With no holidays today, the information box shows e85 and the holidays window stays hidden.
    form_->RunCommand(TrayCommand::TodayHolidays);
    QCOMPARE(shown, QStringLiteral("e85"));
    QVERIFY(!holidays->isVisible());

    any = true;
    // With holidays, the window opens non-modally, so RunCommand returns with it still showing.
    form_->RunCommand(TrayCommand::TodayHolidays);
    QVERIFY(holidays->isVisible());
    QVERIFY(!holidays->isModal());
}

void TrayMenuTest::helpTopicsOpensTheHelpBesideTheProgram()
{
    UrlCatcher catcher;
    // Routes file URLs to the catcher's open slot; the handler is removed right after the trigger
    // so later tests use the platform again.
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &catcher, "open");
    TrayMenuEntry(form_->commandMenu, "btnHelpTopics")->trigger();
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    // Exactly one URL is opened: help/index.html under the program folder passed in makeForm.
    QCOMPARE(catcher.Opened, (QList<QUrl>{QUrl::fromLocalFile(QStringLiteral("/nonexistent/program/help/index.html"))}));
}

void TrayMenuTest::helpWithNothingToOpenItIsReported()
{
    // The offscreen platform opens no URL, as a desktop without a browser.
    form_->Language = Numbered();
    QString shown;
    QTimer::singleShot(0, form_.get(), [&] {
        shown = form_->Windows().Get<InformationBox>(WindowId::InformationBox)->lblInfo->text();
        form_->Windows().Get<InformationBox>(WindowId::InformationBox)->btnOk->click();
    });
    TrayMenuEntry(form_->commandMenu, "btnHelpTopics")->trigger();
    // On failure the information box reads the NoHelpViewerEntry text under the Numbered table.
    QCOMPARE(shown, QStringLiteral("e%1").arg(NoHelpViewerEntry));
}

void TrayMenuTest::missingNotificationAreaIsReportedOnce_data()
{
    QTest::addColumn<bool>("appears"); // the notification area comes while start-up waits
    QTest::newRow("never appears") << false;
    QTest::newRow("appears late") << true;
}

void TrayMenuTest::missingNotificationAreaIsReportedOnce()
{
    QFETCH(bool, appears);
    // Start-up finds no notification area, and the wait is cut to 50 ms so the test stays short.
    tray_->HostPresent = false;
    form_->TrayHostWaitMs = 50;
    QStringList reports;
    QTimer answer;
    answer.setInterval(5);
    // Every 5 ms, answers any information box that is showing. Built is used rather than Get, so
    // the poll never creates the box itself.
    connect(&answer, &QTimer::timeout, form_.get(), [&] {
        auto* box = form_->Windows().Built<InformationBox>(WindowId::InformationBox);
        if (box && box->isVisible()) {
            reports << box->lblInfo->text();
            box->btnOk->click();
        }
    });
    answer.start();
    form_->show();
    QCoreApplication::processEvents(); // start-up's reports
    // In the second row the area appears after start-up's first reports but before the wait ends,
    // and in that row no report may come at all.
    if (appears)
        tray_->HostPresent = true;
    // Expected in the built-in English table, since this test never changes the language.
    const QString expected = QString::fromStdString(LanguageTable::BuiltInEnglish().Entry(NoTrayEntry));
    if (!appears) {
        QTRY_COMPARE(reports, QStringList{expected});
    }
    // Well past the wait: nothing (more) is said.
    QTest::qWait(4 * form_->TrayHostWaitMs);
    QCOMPARE(reports, appears ? QStringList() : QStringList{expected});
}

void TrayMenuTest::hotKeysShowTheirKeysAndRunTheMenusCommands()
{
    form_->show(); // a start with the hot keys on registers them
    QVERIFY(form_->HotKeysRegistered);
    // All 11 keys in the table are held after a normal show.
    QCOMPARE(keys_->Held.size(), std::size_t(11));
    for (const HotKey& key : HotKeyTable())
        QCOMPARE(TrayMenuEntry(form_->commandMenu, key.MenuEntry)->shortcut().toString(),
                 QString::fromUtf8(key.Keys.data(), key.Keys.size()));
    // Exit has no hot key, so its entry shows no shortcut.
    QVERIFY(TrayMenuEntry(form_->commandMenu, "btnExit")->shortcut().isEmpty());

    // Alt+F6 does what the menu's add-reminder entry does, refusal included.
    form_->Language = Numbered();
    auto* editor = new QDialog(form_.get());
    StandIn(WindowId::RemindEditor, editor);
    bool editorOpened = false;
    QTimer::singleShot(0, form_.get(), [&] {
        editorOpened = editor->isVisible();
        editor->reject();
    });
    // Identifier 1 opens the remind editor as a modal window; the queued lambda reads it inside
    // that loop.
    emit keys_->activated(1);
    QVERIFY(editorOpened);

    StandIn(WindowId::Settings, new QDialog(form_.get()));
    form_->Windows().Get<QDialog>(WindowId::Settings)->show();
    QString shown;
    QTimer::singleShot(0, form_.get(), [&] {
        shown = form_->Windows().Get<InformationBox>(WindowId::InformationBox)->lblInfo->text();
        form_->Windows().Get<InformationBox>(WindowId::InformationBox)->btnOk->click();
    });
    // With Settings open, the hot key is refused with the same e80 box the menu's entry gives.
    emit keys_->activated(1);
    QCOMPARE(shown, QStringLiteral("e80"));
    // Identifiers outside the table do nothing.
    emit keys_->activated(0);
    emit keys_->activated(12);
    // 0 and 12 fall outside the 11 identifiers, so no information box may appear.
    QVERIFY(!form_->Windows().Get<InformationBox>(WindowId::InformationBox)->isVisible());

    // Releases every held key and clears every entry's shortcut text.
    form_->UnregisterHotKeys();
    QVERIFY(!form_->HotKeysRegistered);
    QVERIFY(keys_->Held.empty());
    for (const HotKey& key : HotKeyTable())
        QVERIFY(TrayMenuEntry(form_->commandMenu, key.MenuEntry)->shortcut().isEmpty());
}

void TrayMenuTest::hotKeysTakenElsewhereAreReportedOnce()
{
    QStringList reports;
    // Reads and confirms the information box only if it is showing, so one call answers at most
    // one report.
    const auto answer = [&] {
        auto* box = form_->Windows().Get<InformationBox>(WindowId::InformationBox);
        if (!box->isVisible())
            return;
        reports << box->lblInfo->text();
        box->btnOk->click();
    };
    // Starts the program again over the same data folder with these keys
    // held elsewhere; the answer comes inside the box's loop.
    const auto startWith = [&](std::set<int> taken) {
        form_.reset();
        makeForm();
        keys_->Taken = std::move(taken);
        form_->show();
        QTimer::singleShot(0, form_.get(), answer);
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    };

    startWith({1, 11});
    QCOMPARE(reports.size(), 1);
    // Keys 1 and 11 taken give one report that names both, joined by a comma.
    QVERIFY2(reports[0].contains(QStringLiteral("Alt+F6, Shift+F8")), qPrintable(reports[0]));
    // The others still work; the held ones still show their keys, which are
    // the program's and work once the other program lets them go.
    QVERIFY(form_->HotKeysRegistered);
    // 11 keys minus the 2 held elsewhere leaves 9 held.
    QCOMPARE(keys_->Held.size(), std::size_t(9));
    for (const HotKey& key : HotKeyTable())
        QCOMPARE(TrayMenuEntry(form_->commandMenu, key.MenuEntry)->shortcut().toString(),
                 QString::fromUtf8(key.Keys.data(), key.Keys.size()));

    // The same set at the next start is not reported again.
    startWith({1, 11});
    // The same set held again at the next start, over the same data folder, adds no report.
    QCOMPARE(reports.size(), 1);

    // A later registration (the Settings window's switch) with another set
    // reports at once.
    form_->UnregisterHotKeys();
    // {11} differs from the {1, 11} reported before, so it is reported again and names only
    // Shift+F8.
    keys_->Taken = {11};
    QTimer::singleShot(0, form_.get(), answer);
    form_->RegisterHotKeys();
    QCOMPARE(reports.size(), 2);
    QVERIFY2(reports[1].contains(QStringLiteral("Shift+F8")) && !reports[1].contains(QStringLiteral("Alt+F6")),
             qPrintable(reports[1]));

    // Once no key is held, the same set held again is news again.
    startWith({});
    startWith({11});
    // The start with nothing taken clears what was remembered, so {11} gives a third report.
    QCOMPARE(reports.size(), 3);
}

void TrayMenuTest::hotKeyReportOnAFirstStartSpeaksTheInterfaceLanguage()
{
    // A first start (no settings yet) in German, with the shipped language files.
    form_.reset();
    // Deleting the data folder leaves no settings, so the next start is a first start.
    QVERIFY(QDir(home_->path() + QStringLiteral("/.local/share/Chimewell")).removeRecursively());
    const QByteArray lang = qgetenv("LANG");
    qputenv("LANG", "de_DE.UTF-8");
    // CW_PROGRAM_DIR names the folder with the shipped language files, so German can be loaded.
    const QString programFolder = qEnvironmentVariable("CW_PROGRAM_DIR") + QLatin1Char('/');
    tray_ = new FakeTrayIcon;
    keys_ = new FakeHotKeyGrabber;
    // Identifier 2 is held elsewhere, so its keys must appear in the report.
    keys_->Taken = {2};
    form_ = std::make_unique<MainWindow>(programFolder, *clock_, tray_, keys_);
    form_->Audio = std::make_unique<FakeAudioOutput>();
    QStringList shown;
    QTimer poll;
    // A zero-interval timer answers each information box the first start shows, whatever the
    // order.
    connect(&poll, &QTimer::timeout, this, [&] {
        auto* box = form_->Windows().Get<InformationBox>(WindowId::InformationBox);
        if (!box->isVisible())
            return;
        shown << box->lblInfo->text();
        box->btnOk->click();
    });
    poll.start(0);
    form_->show();
    QTRY_VERIFY(!shown.isEmpty());
    QTRY_VERIFY(!form_->Windows().Get<InformationBox>(WindowId::InformationBox)->isVisible());
    // LANG is restored before the checks, so a failing comparison does not leave German set.
    qputenv("LANG", lang);
    QCOMPARE(form_->Settings.LanguageName, std::string("German"));
    // The expected text is the German entry followed by a space and the one taken key.
    const QString report = QString::fromStdString(form_->Language.Entry(HotKeysTakenEntry)) + QStringLiteral(" Alt+F7");
    // The entry must come from the German table, not the English one, before the full report is
    // looked for.
    QVERIFY2(report.startsWith(QStringLiteral("Diese")), qPrintable(report));
    QVERIFY2(shown.contains(report), qPrintable(shown.join(QLatin1Char('|'))));
}

void TrayMenuTest::noKeyGrabsAvailable()
{
    // Grabbing is not available at all: nothing is held, no shortcuts show and no box appears.
    keys_->IsAvailable = false;
    form_->RegisterHotKeys();
    QVERIFY(keys_->Held.empty());
    for (const HotKey& key : HotKeyTable())
        QVERIFY(TrayMenuEntry(form_->commandMenu, key.MenuEntry)->shortcut().isEmpty());
    QVERIFY(!form_->Windows().Get<InformationBox>(WindowId::InformationBox)->isVisible()); // nothing to report: no other program holds them
    form_->UnregisterHotKeys();
}

void TrayMenuTest::desktopBoundKeysShowTheDesktopsTriggers()
{
    // The desktop binds the keys itself, so the keys it reports, not the table's, are what show.
    keys_->DesktopBinds = true;
    form_->show();
    QVERIFY(form_->HotKeysRegistered);
    // Nothing until the desktop says which keys it bound.
    for (const HotKey& key : HotKeyTable())
        QVERIFY(TrayMenuEntry(form_->commandMenu, key.MenuEntry)->shortcut().isEmpty());
    QVERIFY(keys_->Describe);
    // Describe gives the desktop the entry's text for each identifier.
    QCOMPARE(keys_->Describe(1), QStringLiteral("Add Item: Remind"));

    emit keys_->bindingAnswered(true);
    emit keys_->triggerShown(1, QStringLiteral("Ctrl+Alt+R"));
    emit keys_->triggerShown(2, QString()); // the user gave it no key
    emit keys_->triggerShown(12, QStringLiteral("Alt+F1")); // not ours
    // Lets the signals' effects run before the menu is read.
    QCoreApplication::processEvents();
    QCOMPARE(TrayMenuEntry(form_->commandMenu, "btnAddRemind")->shortcut().toString(), QStringLiteral("Ctrl+Alt+R"));
    // An empty trigger leaves identifier 2's entry, btnAddDaily, with no shortcut.
    QVERIFY(TrayMenuEntry(form_->commandMenu, "btnAddDaily")->shortcut().isEmpty());
    QVERIFY(!form_->Windows().Get<InformationBox>(WindowId::InformationBox)->isVisible());

    // A later change of the user's (the desktop's settings) follows.
    emit keys_->triggerShown(1, QStringLiteral("Meta+R"));
    QCOMPARE(TrayMenuEntry(form_->commandMenu, "btnAddRemind")->shortcut().toString(), QStringLiteral("Meta+R"));

    form_->UnregisterHotKeys();
    // Answers after the keys were given back change nothing.
    emit keys_->triggerShown(1, QStringLiteral("Alt+F6"));
    // After unregistering, a trigger that comes late leaves the entry empty.
    QVERIFY(TrayMenuEntry(form_->commandMenu, "btnAddRemind")->shortcut().isEmpty());
}

void TrayMenuTest::desktopRefusingTheKeysIsReportedOnce()
{
    QStringList reports;
    const auto startRefused = [&] {
        form_.reset();
        makeForm();
        keys_->DesktopBinds = true;
        form_->show();
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        // The desktop's answer comes after start-up, into the running program.
        QTimer::singleShot(0, form_.get(), [&] {
            auto* box = form_->Windows().Get<InformationBox>(WindowId::InformationBox);
            if (!box->isVisible())
                return;
            reports << box->lblInfo->text();
            box->btnOk->click();
        });
        emit keys_->bindingAnswered(false);
        QCoreApplication::processEvents();
    };
    startRefused();
    QCOMPARE(reports.size(), 1);
    // The report lists every key, from Alt+F6 through Shift+F8.
    QVERIFY2(reports[0].contains(QStringLiteral("Alt+F6, Alt+F7")) && reports[0].endsWith(QStringLiteral("Shift+F8")),
             qPrintable(reports[0]));
    for (const HotKey& key : HotKeyTable())
        QVERIFY(TrayMenuEntry(form_->commandMenu, key.MenuEntry)->shortcut().isEmpty());

    // Refused again at the next start: already told.
    startRefused();
    // The same refusal at the next start over the same folder adds no report.
    QCOMPARE(reports.size(), 1);
}

// Creates the QApplication and runs every private slot of one TrayMenuTest object.
QTEST_MAIN(TrayMenuTest)
#include "tst_tray_menu.moc"
