/*
 * Drives the main window and its world holidays window against fixture history files, under a fake
 * clock and a throwaway home folder, and checks titles, labels, buttons and the settings written
 * to disk. Each test starts from init, which gives it fresh folders. It then writes the day's
 * history file and the saved settings, builds the window through Start, and ticks or runs tray
 * commands by hand. SavedSettings reads the settings back from disk, so each check sees what was
 * actually written and not only the in-memory copy.
 */
#include "app/tray_commands.h"
#include "app/ui/main_window.h"
#include "numbered_language.h"
#include "platform/fake_clock.h"
#include "settings/settings_files.h"
#include "tools/ui/world_holidays_window.h"
#include "ui/information_box.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMovie>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

// The world holidays window in its main window, over a program folder whose
// history holds small fixture files: the showing once a day at the tick, the
// tray command, Prev/Next, and what the ways of closing write.
class WorldHolidaysTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void tickShowsTheDayOnceAndOkWritesTheSettings();
    void browsingNeverLeavesTheEntriesLoaded();
    void trayCommandReportsAnEmptyDayAndRaisesAnOpenWindow();
    // Supplies the three closing gestures, one row each, to the test below, which runs once per
    // row.
    void everyWayOfClosingWritesTheBox_data();
    void everyWayOfClosingWritesTheBox();

private:
    void WriteHistory(const char* monthDay, const QByteArray& bytes);
    void PrepareSettings(bool showHistory, int checkMonth, int checkDay);
    AppSettings SavedSettings() const;
    std::unique_ptr<MainWindow> Start(FakeClock& clock);
    // Gives null while the window has never been built, which the tests use to tell "never made"
    // from "made but hidden".
    WorldHolidaysWindow* Window(MainWindow& form) const
    {
        return form.Windows().Built<WorldHolidaysWindow>(WindowId::WorldHolidays);
    }

    // The temporary folder that HOME points at, so the settings land under it.
    std::unique_ptr<QTemporaryDir> home_;
    std::unique_ptr<QTemporaryDir> program_;
    // The settings folder under the fake home, with a trailing slash, as both SaveSettings and
    // LoadSettings take it.
    QString data_;
};

namespace {

// Tuesday 15 December 2026 (a Monday line does not count) and Monday the 14th.
constexpr const char* TuesdayFile =
    "Malta : Republic Day\r\n"
    "<Mo> Mondayland : Monday Feast\r\n"
    "Remembrance without a country\r\n"
    "<Tu> Tagland : <b>Not markup</b>\r\n";
// Holds only a Monday line, so on a Tuesday the file yields no entries at all. It also uses bare
// \n line ends where TuesdayFile uses \r\n.
constexpr const char* OnlyMondays = "<Mo> Mondayland : Monday Feast\n";

} // namespace

void WorldHolidaysTest::init()
{
    // Fresh folders for every test, so no settings or history carry over from the one before.
    home_ = std::make_unique<QTemporaryDir>();
    program_ = std::make_unique<QTemporaryDir>();
    QVERIFY(home_->isValid() && program_->isValid());
    QDir().mkpath(home_->path() + QStringLiteral("/.local/share/Chimewell/dat"));
    // Points HOME at the fake home and clears XDG_DATA_HOME, so the data folder is worked out from
    // HOME alone and matches data_.
    qputenv("HOME", QFile::encodeName(home_->path()));
    qunsetenv("XDG_DATA_HOME");
    data_ = home_->path() + QStringLiteral("/.local/share/Chimewell/");
    // The shipped texts and artwork, with history files of the test's own.
    const QString shipped = qEnvironmentVariable("CW_PROGRAM_DIR") + QLatin1Char('/');
    // Links the shipped language texts and artwork from CW_PROGRAM_DIR, while the history folder
    // stays empty until a test fills it.
    for (const char* folder : {"language", "art"})
        QVERIFY(QFile::link(shipped + QLatin1String(folder), program_->filePath(QLatin1String(folder))));
    // Creates the month folder up front, since WriteHistory only opens a file and makes no
    // folders; "12/15" becomes history/12/15.cw.
    QDir().mkpath(program_->filePath(QStringLiteral("history/12")));
}

void WorldHolidaysTest::WriteHistory(const char* monthDay, const QByteArray& bytes)
{
    QFile file(program_->filePath(QStringLiteral("history/") + QLatin1String(monthDay) + QStringLiteral(".cw")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

void WorldHolidaysTest::PrepareSettings(bool showHistory, int checkMonth, int checkDay)
{
    // Check month and day give the last day already shown. The tests set 12/14 with the clock on
    // the 15th, so that day still counts as not yet shown.
    AppSettings settings = FirstStartSettings("/nowhere/", 9, 0);
    settings.LanguageName = "English";
    settings.ShowHistory = showHistory;
    settings.BirthdayCheckMonth = checkMonth;
    settings.BirthdayCheckDay = checkDay;
    // Turns off speech and animation so the window opens without either.
    settings.Talk = false;
    settings.UseAnimation = false;
    QVERIFY(!SaveSettings(settings, data_.toStdString()).Failed());
}

AppSettings WorldHolidaysTest::SavedSettings() const
{
    AppSettings settings;
    const AppSettings fallback = FirstStartSettings("/nowhere/", 9, 0);
    LoadSettings(settings, data_.toStdString(), fallback);
    return settings;
}

std::unique_ptr<MainWindow> WorldHolidaysTest::Start(FakeClock& clock)
{
    auto form = std::make_unique<MainWindow>(program_->path() + QLatin1Char('/'), clock);
    form->show();
    // With the timer stopped, CheckTimerTick only runs when a test calls it, so each check happens
    // at a known clock time.
    form->checkTimer->stop(); // the test ticks by hand
    return form;
}

void WorldHolidaysTest::tickShowsTheDayOnceAndOkWritesTheSettings()
{
    WriteHistory("12/15", TuesdayFile);
    PrepareSettings(true, 12, 14);
    FakeClock clock(2026, 12, 15, 0, 0, 1);
    {
        auto form = Start(clock);
        form->CheckTimerTick();
        WorldHolidaysWindow* window = Window(*form);
        QVERIFY(window);
        QVERIFY(window->isVisible());
        QVERIFY(!window->isModal());
        // The file has four lines, but the Monday one is dropped on a Tuesday, so the count is 3.
        QCOMPARE(window->windowTitle(), QStringLiteral("15 December. The World Holidays Today (1 of 3)"));
        QCOMPARE(window->lblCountry->text(), QStringLiteral("Malta"));
        QCOMPARE(window->lblHoliday->text(), QStringLiteral("Republic Day"));
        // The box is checked because ShowHistory was saved as true.
        QVERIFY(window->chBoxDontShow->isChecked());
        QVERIFY(window->RxGIFAnimator1->movie()->isValid());
        // The day counts as shown as soon as the window opens, before it is closed.
        QCOMPARE(form->Settings.BirthdayCheckDay, 15);

        // Later ticks of the same day leave the window alone.
        window->btnNext->click();
        clock.AdvanceSeconds(2);
        form->CheckTimerTick();
        // Still 2 after the second tick, so the tick did not reload the file or reset the window
        // to its first entry.
        QCOMPARE(window->Browser().Current(), 2);

        // "Show at Startup" off, then Ok: the settings are on disk at once.
        window->lblShow->setFocus();
        // Clicking the label toggles the box, turning it from checked to unchecked.
        QTest::mouseClick(window->lblShow, Qt::LeftButton);
        QVERIFY(!window->chBoxDontShow->isChecked());
        window->btnOk->click();
        QVERIFY(!window->isVisible());
        const AppSettings saved = SavedSettings();
        QVERIFY(!saved.ShowHistory);
        QCOMPARE(saved.BirthdayCheckMonth, 12);
        QCOMPARE(saved.BirthdayCheckDay, 15);
    }

    // A second start on the same day, with the box on again: nothing opens.
    AppSettings again = SavedSettings();
    again.ShowHistory = true;
    QVERIFY(!SaveSettings(again, data_.toStdString()).Failed());
    // The first form was destroyed when its block ended. The check day on disk is now 15, so this
    // tick finds the day already shown.
    auto form = Start(clock);
    form->CheckTimerTick();
    QVERIFY(!Window(*form) || !Window(*form)->isVisible());
}

void WorldHolidaysTest::browsingNeverLeavesTheEntriesLoaded()
{
    WriteHistory("12/15", TuesdayFile);
    PrepareSettings(true, 12, 14);
    FakeClock clock(2026, 12, 15, 8, 0, 0);
    auto form = Start(clock);
    form->CheckTimerTick();
    WorldHolidaysWindow* window = Window(*form);
    QVERIFY(window && window->isVisible());
    // Prev is off on the first entry and Next is on, since 3 entries exist.
    QVERIFY(!window->btnPrev->isEnabled());
    QVERIFY(window->btnNext->isEnabled());

    // The file goes away while the window is open: it browses what it loaded.
    QVERIFY(QFile::remove(program_->filePath(QStringLiteral("history/12/15.cw"))));
    window->btnNext->click();
    // A line with no " : " gives an empty country and the whole line as the holiday.
    QCOMPARE(window->lblCountry->text(), QString());
    QCOMPARE(window->lblHoliday->text(), QStringLiteral("Remembrance without a country"));
    QVERIFY(window->btnPrev->isEnabled() && window->btnNext->isEnabled());
    window->btnNext->click();
    QCOMPARE(window->windowTitle(), QStringLiteral("15 December. The World Holidays Today (3 of 3)"));
    QCOMPARE(window->lblCountry->text(), QStringLiteral("Tagland"));
    // Shown as plain text, so the tags appear literally and are not rendered.
    QCOMPARE(window->lblHoliday->textFormat(), Qt::PlainText);
    QCOMPARE(window->lblHoliday->text(), QStringLiteral("<b>Not markup</b>"));
    QVERIFY(!window->btnNext->isEnabled());
    // Clicking a disabled button does nothing, so the position stays at 3 of 3.
    window->btnNext->click(); // disabled: stays
    QCOMPARE(window->Browser().Current(), 3);
    window->btnPrev->click();
    QCOMPARE(window->Browser().Current(), 2);
}

void WorldHolidaysTest::trayCommandReportsAnEmptyDayAndRaisesAnOpenWindow()
{
    WriteHistory("12/15", OnlyMondays);
    WriteHistory("12/14", "Singleland : Only Day\n");
    // With ShowHistory off and the day already checked, the tick opens nothing. Only the tray
    // command is tested here.
    PrepareSettings(false, 12, 15);
    FakeClock clock(2026, 12, 15, 10, 0, 0);
    auto form = Start(clock);
    form->CheckTimerTick();
    // Switches to numbered texts, so the checks compare text ids and not English wording.
    form->Language = Numbered();

    QString shown;
    bool okOnly = false;
    // The timer is queued before the command runs. It fires while the information box is up and
    // waiting, records the box's text and whether Cancel is hidden, then presses Ok so the command
    // can return.
    QTimer::singleShot(0, form.get(), [&] {
        auto* box = form->Windows().Get<InformationBox>(WindowId::InformationBox);
        shown = box->lblInfo->text();
        okOnly = !box->btnCancel->isVisible();
        box->btnOk->click();
    });
    form->RunCommand(TrayCommand::TodayHolidays);
    QCOMPARE(shown, QStringLiteral("e85"));
    QVERIFY(okOnly);
    QVERIFY(!Window(*form)); // never made for an empty day

    // Monday: the one entry, both buttons off, even with ShowHistory off.
    clock.Set(2026, 12, 14, 10, 0, 0);
    form->RunCommand(TrayCommand::TodayHolidays);
    WorldHolidaysWindow* window = Window(*form);
    QVERIFY(window && window->isVisible());
    // The day number stays a number, while the month and the other words come out as text ids.
    QCOMPARE(window->windowTitle(), QStringLiteral("14 e39. e213 (1 e218 1)"));
    QVERIFY(!window->btnPrev->isEnabled() && !window->btnNext->isEnabled());
    // The box follows ShowHistory, which is off, even though the tray command still opens the
    // window.
    QVERIFY(!window->chBoxDontShow->isChecked());

    // Again while it is open: the same window, still open, same entry.
    form->RunCommand(TrayCommand::TodayHolidays);
    QVERIFY(window->isVisible());
    // Counting the children of the form shows that the command reused the window rather than
    // making a second one.
    QCOMPARE(form->findChildren<WorldHolidaysWindow*>().size(), 1);
    QCOMPARE(window->lblHoliday->text(), QStringLiteral("Only Day"));

    // The day's file has changed meanwhile: the open window shows what the
    // command just loaded, from its first entry.
    WriteHistory("12/14", "Singleland : Only Day\nSecondland : Second Day\n");
    // The command reloads the file each time it runs, so the open window now holds 2 entries and
    // starts again from the first.
    form->RunCommand(TrayCommand::TodayHolidays);
    QCOMPARE(window->windowTitle(), QStringLiteral("14 e39. e213 (1 e218 2)"));
    QVERIFY(window->btnNext->isEnabled());
}

void WorldHolidaysTest::everyWayOfClosingWritesTheBox_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("Ok") << QStringLiteral("ok");
    QTest::newRow("Esc") << QStringLiteral("esc");
    QTest::newRow("double click on the holiday") << QStringLiteral("double click");
}

void WorldHolidaysTest::everyWayOfClosingWritesTheBox()
{
    QFETCH(QString, how);
    WriteHistory("12/15", TuesdayFile);
    PrepareSettings(true, 12, 14);
    FakeClock clock(2026, 12, 15, 8, 0, 0);
    auto form = Start(clock);
    form->CheckTimerTick();
    WorldHolidaysWindow* window = Window(*form);
    QVERIFY(window && window->isVisible());
    // Unchecks the box before closing, so every way of closing must write ShowHistory as false.
    window->chBoxDontShow->setChecked(false);

    if (how == QLatin1String("ok"))
        QTest::keyClick(window->btnOk, Qt::Key_Space);
    else if (how == QLatin1String("esc"))
        QTest::keyClick(window, Qt::Key_Escape);
    else
        QTest::mouseDClick(window->lblHoliday, Qt::LeftButton);

    QVERIFY(!window->isVisible());
    QVERIFY(!form->Settings.ShowHistory);
    // Reading back from disk shows that closing saved the settings, not just changed the in-memory
    // copy.
    QVERIFY(!SavedSettings().ShowHistory);
}

// The class is declared in this .cpp file, so its moc output is included here to build the
// Q_OBJECT code.
QTEST_MAIN(WorldHolidaysTest)
#include "tst_world_holidays.moc"
