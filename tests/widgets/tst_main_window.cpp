/*
 * Builds MainWindow against a temporary HOME and a FakeClock fixed at 9:04:55, then checks what it
 * does to the data folder below that HOME. The cases cover which files creation makes or loads,
 * what is written when the window is destroyed, and what a failed creation leaves alone. Other
 * cases drive the exit question, the session end and the first-start question about the talking
 * clock. They queue zero-delay timers that fire inside whatever modal loop the window opens, find
 * the box and press its buttons. The program folder is a path that does not exist, except where a
 * case needs the German file under CW_PROGRAM_DIR.
 */
#include "app/ui/main_window.h"
#include "app/ui/quit_question.h"
#include "app/ui/tray_menu.h"
#include "platform/fake_clock.h"
#include "platform/fake_tray_icon.h"
#include "settings/language_file.h"
#include "settings/settings_files.h"
#include "settings/talk_question.h"
#include "ui/information_box.h"

#include <QCheckBox>
#include <QAction>
#include <QDir>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

namespace {
QByteArray ReadAll(const QString& path)
{
    QFile f(path);
    // A file that cannot be opened gives "<missing>", so an absent file never compares equal to an
    // empty one.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

void WriteAll(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    // A failed open fails the test but returns only from this helper; the caller goes on.
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

// Shows the window and, when the talking-clock question comes, hands the box
// to answer; a box answer leaves open is closed. Whether the question came.
bool ShowAndAnswerTalkQuestion(MainWindow& form, const std::function<void(InformationBox*)>& answer)
{
    form.show();
    bool asked = false;
    bool looked = false;
    // Queued before anything waits, so it runs on the first pass of the event loop, which may be
    // the loop of a modal box opened by show.
    QTimer::singleShot(0, &form, [&] {
        looked = true;
        // Built can give null when the box was never made; either way the question did not come.
        auto* box = form.Windows().Built<InformationBox>(WindowId::InformationBox);
        if (!box || !box->isVisible())
            return;
        asked = true;
        answer(box);
        if (box->isVisible())
            box->reject();
    });
    // qWaitFor keeps processing events until the timer has run or its timeout passes.
    if (!QTest::qWaitFor([&] { return looked; }))
        qWarning("the event loop never ran");
    return asked;
}
} // namespace

class MainWindowTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void creationPreparesTheDataFolder();
    void creationLoadsWhatIsThere();
    void creationFailureWritesNothing();
    void exitAsksUnlessTold_data();
    void exitAsksUnlessTold();
    void sessionEndSavesWithoutAsking();
    void firstStartTakesTheLanguageOfTheLocale();
    void firstStartSaveFailureHoldsNothingUp();
    void talkQuestionCountsOnlyWhenAnswered_data();
    void talkQuestionCountsOnlyWhenAnswered();
    void sessionEndClosesAWaitingBox();

private:
    std::unique_ptr<QTemporaryDir> home_;
    // With XDG_DATA_HOME unset in init, this is the folder the window is expected to pick below
    // HOME.
    QString dataFolder() const { return home_->path() + QStringLiteral("/.local/share/Chimewell/"); }
};

void MainWindowTest::init()
{
    // init runs before every test function, so each one starts with an empty HOME of its own.
    home_ = std::make_unique<QTemporaryDir>();
    QVERIFY(home_->isValid());
    QDir().mkpath(home_->path() + QStringLiteral("/.local/share"));
    qputenv("HOME", QFile::encodeName(home_->path()));
    // An inherited XDG_DATA_HOME would send the data folder outside the temporary HOME.
    qunsetenv("XDG_DATA_HOME");
}

void MainWindowTest::creationPreparesTheDataFolder()
{
    FakeClock clock(2026, 3, 14, 9, 4, 55);
    MainWindow form(QStringLiteral("/nonexistent/program/"), clock);
    QVERIFY(!form.CreationFailed());
    QCOMPARE(form.DataFolder, dataFolder());
    for (const char* name : {"Str.cw", "Wallpaper.cw", "dat/Remind.cw", "dat/Everyday.cw", "dat/Birthday.cw"})
        QCOMPARE(ReadAll(dataFolder() + QLatin1String(name)), QByteArray());
    QCOMPARE(form.Store->RemindCount(), 0);
    // The first tick does both its daily and its per-minute work.
    QCOMPARE(form.Checker->State.LastDay, 100);
    QCOMPARE(form.Checker->State.LastMinute, 100);
    // The hour 9 here and the minute 4 below come from the clock's 9:04:55.
    QCOMPARE(form.Checker->State.LastHour, 9);
    QCOMPARE(form.LastCheckMinute, 4);
    // -1 means no reminder is being edited.
    QCOMPARE(form.Store->EditRemindIndex, -1);
}

void MainWindowTest::creationLoadsWhatIsThere()
{
    QDir().mkpath(dataFolder() + QStringLiteral("dat"));
    // One reminder, with fields separated by tabs and the line ended by CRLF.
    const QByteArray remind("2026\t3\t14\t9\t5\t\tDentist\tBring the card\r\n");
    WriteAll(dataFolder() + QStringLiteral("dat/Remind.cw"), remind);
    // Surrounding spaces and mixed line ends must still give two entries, "/a.jpg" and "/b.png".
    WriteAll(dataFolder() + QStringLiteral("Wallpaper.cw"), "  /a.jpg  \r\n/b.png\n");
    {
        FakeClock clock(2026, 3, 14, 9, 4, 55);
        // The enclosing block ends the window's life before the files are read again.
        MainWindow form(QStringLiteral("/nonexistent/program/"), clock);
        QCOMPARE(form.Store->RemindCount(), 1);
        QCOMPARE(form.Store->Reminds()[0].Title, std::string("Dentist"));
        QCOMPARE(form.WallpaperList, (std::vector<std::string>{"/a.jpg", "/b.png"}));
        QVERIFY(form.LoadProblems().isEmpty());
    }
    // Item files are never written at exit; the wallpaper list is, in its own format.
    QCOMPARE(ReadAll(dataFolder() + QStringLiteral("dat/Remind.cw")), remind);
    // The entries come back trimmed, each followed by CRLF.
    QCOMPARE(ReadAll(dataFolder() + QStringLiteral("Wallpaper.cw")), QByteArray("/a.jpg\r\n/b.png\r\n"));
}

void MainWindowTest::creationFailureWritesNothing()
{
    // "dat" cannot be made when a plain file stands in its place.
    QDir().mkpath(dataFolder());
    WriteAll(dataFolder() + QStringLiteral("dat"), "not a folder");
    WriteAll(dataFolder() + QStringLiteral("Wallpaper.cw"), "/keep.jpg\n");
    {
        FakeClock clock(2026, 3, 14, 9, 4, 55);
        MainWindow form(QStringLiteral("/nonexistent/program/"), clock);
        QVERIFY(form.CreationFailed());
        QVERIFY(!form.CreationError().isEmpty());
    }
    // The wallpaper file keeps its LF ending byte for byte, so no save ran when the window was
    // destroyed after a failed creation.
    QCOMPARE(ReadAll(dataFolder() + QStringLiteral("Wallpaper.cw")), QByteArray("/keep.jpg\n"));
    QVERIFY(!QFile::exists(dataFolder() + QStringLiteral("Settings.cw")));
}

void MainWindowTest::exitAsksUnlessTold_data()
{
    QTest::addColumn<bool>("dontAsk");
    QTest::addColumn<bool>("answerOk");
    QTest::addColumn<bool>("closes");
    QTest::addColumn<bool>("asked");
    // Rows are dontAsk, answerOk, closes, asked. In "ask, cancel" the question shows, Cancel keeps
    // the window open, and the setting stays false.
    QTest::newRow("don't ask") << true << false << true << false;
    QTest::newRow("ask, ok") << false << true << true << true;
    QTest::newRow("ask, cancel") << false << false << false << true;
}

void MainWindowTest::exitAsksUnlessTold()
{
    QFETCH(bool, dontAsk);
    QFETCH(bool, answerOk);
    QFETCH(bool, closes);
    QFETCH(bool, asked);

    FakeClock clock(2026, 3, 14, 9, 4, 55);
    MainWindow form(QStringLiteral("/nonexistent/program/"), clock);
    // A normal start: a first start would ask about the talking clock too.
    QVERIFY(!SaveSettings(FirstStartSettings("/nonexistent/program/", 9, 4), form.DataFolder.toStdString()).Failed());
    form.show();
    // Without animation the question shows at once, so the queued timer finds it visible.
    form.Settings.UseAnimation = false;
    form.Settings.DontAskAtClosing = dontAsk;
    bool wasAsked = false;
    // Fires during close(), in the nested loop that waits on the question, and answers with the
    // box ticked.
    QTimer::singleShot(0, &form, [&] {
        auto* question = form.Windows().Built<QuitQuestion>(WindowId::QuitQuestion);
        if (!question || !question->isVisible())
            return;
        wasAsked = true;
        question->chBoxDontShow->setChecked(true);
        (answerOk ? question->btnOk : question->btnCancel)->click();
    });
    QCOMPARE(form.close(), closes);
    QCOMPARE(wasAsked, asked);
    // Cancel leaves the setting alone even with the box ticked.
    QCOMPARE(form.Settings.DontAskAtClosing, dontAsk || answerOk);
}

void MainWindowTest::sessionEndSavesWithoutAsking()
{
    FakeClock clock(2026, 3, 14, 9, 4, 55);
    auto form = std::make_unique<MainWindow>(QStringLiteral("/nonexistent/program/"), clock);
    form->show();
    form->WallpaperList = {"/x.jpg"};
    // Ends the session directly: no question appears, the window hides, and the flag stays set for
    // the destructor.
    form->OnSessionEnding();
    QVERIFY(form->SessionEnding);
    QVERIFY(!form->isVisible());
    QVERIFY(!form->Windows().Showing(WindowId::QuitQuestion));
    // Destroying the window is what saves the list, which is why the form is held in a unique_ptr.
    form.reset();
    QCOMPARE(ReadAll(dataFolder() + QStringLiteral("Wallpaper.cw")), QByteArray("/x.jpg\r\n"));
}

void MainWindowTest::firstStartTakesTheLanguageOfTheLocale()
{
    qputenv("LANG", "de_DE.UTF-8");
    // Either of these, if set, would take precedence over LANG in the locale lookup.
    qunsetenv("LC_ALL");
    qunsetenv("LC_MESSAGES");
    const QString program = qEnvironmentVariable("CW_PROGRAM_DIR") + QLatin1Char('/');
    const LanguageLoadResult german = LoadLanguageFile(program.toStdString(), "German");
    QVERIFY(german.Found);

    FakeClock clock(2026, 3, 14, 9, 4, 55);
    MainWindow form(program, clock, new FakeTrayIcon);
    form.show();
    // Put back once the window is shown, so later cases in this process run without a German
    // locale.
    qputenv("LANG", "C.UTF-8");

    QCOMPARE(form.Settings.LanguageName, std::string("German"));
    // Compared with the German table's entries rather than fixed words, so only "Abbrechen" below
    // depends on the file's wording.
    QCOMPARE(TrayMenuEntry(form.commandMenu, "btnExit")->text(), QString::fromStdString(german.Table.Entry(100)));
    QCOMPARE(TrayMenuEntry(form.commandMenu, "btnAddItem")->text(), QString::fromStdString(german.Table.Entry(87)));
    QCOMPARE(form.Windows().Get<QuitQuestion>(WindowId::QuitQuestion)->btnCancel->text(), QStringLiteral("Abbrechen"));
    // The strings file begins with the language name on a line of its own.
    QVERIFY(ReadAll(dataFolder() + QStringLiteral("Str.cw")).startsWith("German\r\n"));
}

void MainWindowTest::firstStartSaveFailureHoldsNothingUp()
{
    // A settings file that cannot be written: a link into a folder that is
    // not there (the start is still a first start).
    QDir().mkpath(dataFolder());
    // The link's target folder does not exist, so Settings.cw reads as absent (a first start) but
    // cannot be written.
    QVERIFY(QFile::link(home_->path() + QStringLiteral("/gone/Settings.cw"), dataFolder() + QStringLiteral("Settings.cw")));
    FakeClock clock(2026, 3, 14, 9, 4, 55);
    MainWindow form(QStringLiteral("/nonexistent/program/"), clock);
    // A box waiting inside the first show would run before the check timer.
    QString waitedInShow;
    // Queued before show, so it runs first; a modal box found here means show itself was waiting.
    QTimer::singleShot(0, &form, [&] {
        if (QWidget* box = QApplication::activeModalWidget()) {
            waitedInShow = box->windowTitle();
            box->close();
        }
    });
    QStringList notices;
    const bool asked = ShowAndAnswerTalkQuestion(form, [&](InformationBox* box) {
        // The check timer is already running while the question is up, so the failed save held
        // nothing up.
        QVERIFY(form.checkTimer->isActive());
        // Only a visible, non-modal message box about the settings counts, and exactly one is
        // expected.
        for (QMessageBox* notice : form.findChildren<QMessageBox*>())
            if (notice->isVisible() && !notice->isModal() && notice->text().contains(QStringLiteral("settings")))
                notices << notice->text();
        box->btnOk->click();
    });
    // The save at exit may report in a box that waits: let it succeed.
    QVERIFY(QFile::remove(dataFolder() + QStringLiteral("Settings.cw")));
    QVERIFY2(waitedInShow.isEmpty(), qPrintable(waitedInShow));
    QVERIFY(asked);
    QCOMPARE(notices.size(), 1);
    QVERIFY2(notices[0].contains(QStringLiteral("Could not save the settings")), qPrintable(notices[0]));
    // The answer could not be stored either: the question stays open.
    QVERIFY(TalkQuestionPending(dataFolder().toStdString()));
}

void MainWindowTest::talkQuestionCountsOnlyWhenAnswered_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("talk");
    QTest::addColumn<bool>("askedAgain");
    // Rows are answer, talk, askedAgain. Ending the session while the question is open keeps Talk
    // true but leaves the question pending, so the second start asks again.
    QTest::newRow("ok") << QStringLiteral("ok") << true << false;
    QTest::newRow("cancel") << QStringLiteral("cancel") << false << false;
    QTest::newRow("session end") << QStringLiteral("session end") << true << true;
}

void MainWindowTest::talkQuestionCountsOnlyWhenAnswered()
{
    QFETCH(QString, answer);
    QFETCH(bool, talk);
    QFETCH(bool, askedAgain);
    FakeClock clock(2026, 3, 14, 9, 4, 55);
    {
        MainWindow form(QStringLiteral("/nonexistent/program/"), clock);
        const bool asked = ShowAndAnswerTalkQuestion(form, [&](InformationBox* box) {
            if (answer == QLatin1String("ok"))
                box->btnOk->click();
            else if (answer == QLatin1String("cancel"))
                box->btnCancel->click();
            else
                form.OnSessionEnding();
        });
        QVERIFY(asked);
        QCOMPARE(form.Settings.Talk, talk);
    }
    const QByteArray record = ReadAll(dataFolder() + QStringLiteral("Settings.cw"));
    // The record has a fixed size whatever the answer, with Talk stored as 1 or 0 in byte 103.
    QCOMPARE(record.size(), 106);
    QCOMPARE(record[103], char(talk ? 1 : 0)); // Talk
    QCOMPARE(TalkQuestionPending(dataFolder().toStdString()), askedAgain);

    // The next start (the settings file exists) asks only an unanswered question.
    MainWindow next(QStringLiteral("/nonexistent/program/"), clock);
    // The second start answers Cancel if it asks; either way nothing is pending afterwards.
    const bool asked = ShowAndAnswerTalkQuestion(next, [](InformationBox* box) { box->btnCancel->click(); });
    QCOMPARE(asked, askedAgain);
    QVERIFY(!TalkQuestionPending(dataFolder().toStdString()));
}

void MainWindowTest::sessionEndClosesAWaitingBox()
{
    FakeClock clock(2026, 3, 14, 9, 4, 55);
    MainWindow form(QStringLiteral("/nonexistent/program/"), clock);
    QVERIFY(!SaveSettings(FirstStartSettings("/nonexistent/program/", 9, 4), form.DataFolder.toStdString()).Failed());
    form.show();
    form.Settings.UseAnimation = false;
    bool closedBySessionEnd = false;
    // Runs inside the modal loop of ShowInformation below, so the active modal widget is that box.
    QTimer::singleShot(0, &form, [&] {
        QWidget* box = QApplication::activeModalWidget();
        QVERIFY(box);
        form.OnSessionEnding();
        // The session end should hide the waiting box; if it did not, the box is closed here so
        // the test cannot hang.
        closedBySessionEnd = !box->isVisible();
        if (!closedBySessionEnd)
            box->close();
    });
    // With true the call waits; a box closed by the session end does not return Accepted.
    QVERIFY(form.ShowInformation(QStringLiteral("Waiting"), true) != QDialog::Accepted);
    QVERIFY(closedBySessionEnd);
}

QTEST_MAIN(MainWindowTest)
#include "tst_main_window.moc"
