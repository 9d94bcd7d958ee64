/*
 * Drives the shutdown window and its countdown through the main window fixture. The fixture uses a
 * fake clock and a fake power control that records each request and can refuse it. The numbered
 * language lets each shown text be compared by its entry. Each test schedules through Ok or Do
 * now, moves the clock, then calls the check-timer tick or the countdown's timer slot directly. It
 * then checks the stored schedule, the requests sent, the messages shown and which windows are
 * visible. init builds a fresh fixture for every test and cleanup destroys it, so no schedule or
 * window carries over between tests.
 */
#include "item_windows_fixture.h"
#include "numbered_language.h"
#include "platform/fake_power_control.h"
#include "tools/ui/shutdown_countdown.h"
#include "tools/ui/shutdown_window.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

using Request = PowerControl::Request;

namespace {
// Whether the window's focus is in the box (or in its text field).
bool FocusIn(QWidget* window, QComboBox* box)
{
    // An editable combo box can hand its focus to its inner line edit, so either widget counts as
    // a match.
    QWidget* focus = window->focusWidget();
    return focus == box || focus == box->lineEdit();
}
} // namespace

// The main window with a power control that records, the windows made on
// demand, and no slides, so closing is at once.
class ShutdownWindowsTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void okArmsTheCountdownForTheMinuteBefore();
    void countdownRunsOutAndShutsDownOnce();
    void refusedRequestIsReportedAndClearsTheSchedule_data();
    void refusedRequestIsReportedAndClearsTheSchedule();
    void cancelledCountdownDoesNotComeBack();
    void timeOneMinuteAheadStartsTheCountdownAtOnce();
    void badTimeStoresNothing();
    void doNowCarriesOutOrClears();
    void boxesShowThePresentOnlyWithoutSchedule();

private:
    // Each call asks the fixture by window id, so the window is fetched at the moment it is used.
    ShutdownWindow* form16() { return fixture_->Get<ShutdownWindow>(WindowId::Shutdown); }
    ShutdownCountdown* form17() { return fixture_->Get<ShutdownCountdown>(WindowId::ShutdownCountdown); }
    bool countdownShowing() const { return fixture_->mainWindow->Windows().Showing(WindowId::ShutdownCountdown); }
    // Enters a time and an action in the shutdown window and presses Ok.
    void schedule(const char* hours, const char* minutes, int action);
    // One check-timer tick at the present moment of the fake clock.
    void tick() { fixture_->mainWindow->CheckTimerTick(); }

    std::unique_ptr<ItemWindows> fixture_;
    // Points into the fake power control whose ownership init moves into the main window; it is
    // only usable until cleanup destroys the fixture.
    FakePowerControl* power_ = nullptr;
};

void ShutdownWindowsTest::init()
{
    fixture_ = std::make_unique<ItemWindows>();
    fixture_->Start();
    MainWindow& main = *fixture_->mainWindow;
    main.Settings.UseAnimation = false;
    // With the numbered language, checks compare against entry texts instead of any real wording.
    main.Language = Numbered();
    auto power = std::make_unique<FakePowerControl>();
    // The pointer is taken before the move, because after std::move the unique_ptr is empty.
    power_ = power.get();
    main.Power = std::move(power);
}

void ShutdownWindowsTest::cleanup()
{
    fixture_.reset();
}

void ShutdownWindowsTest::schedule(const char* hours, const char* minutes, int action)
{
    ShutdownWindow* form = form16();
    form->show();
    form->cmbHours->setEditText(QLatin1String(hours));
    form->cmbMinutes->setEditText(QLatin1String(minutes));
    form->cmbAction->setCurrentIndex(action);
    form->btnOk->click();
}

void ShutdownWindowsTest::okArmsTheCountdownForTheMinuteBefore()
{
    // At midnight the stored warning minute wraps back to 23:59. The countdown stays closed
    // because the fake clock starts in the morning.
    schedule("00", "00", ShutdownActions::Reboot);
    QVERIFY(!form16()->isVisible());
    QCOMPARE(fixture_->mainWindow->Shutdown, (ShutdownSchedule{ShutdownActions::Reboot, 0, 0, 23, 59}));
    QVERIFY(!countdownShowing());

    // "None" with Ok drops it.
    schedule("00", "00", ShutdownActions::None);
    QCOMPARE(fixture_->mainWindow->Shutdown.Action, ShutdownActions::None);
}

void ShutdownWindowsTest::countdownRunsOutAndShutsDownOnce()
{
    MainWindow& main = *fixture_->mainWindow;
    schedule("09", "06", ShutdownActions::ShutDown);
    tick(); // 09:04:55: not yet
    QVERIFY(!countdownShowing());

    // At 09:05:07 the tick falls in the minute before 09:06, so the countdown opens with 60 - 7 =
    // 53 seconds left.
    fixture_->clock.Set(2026, 3, 14, 9, 5, 7);
    tick();
    QVERIFY(countdownShowing());
    ShutdownCountdown* form = form17();
    QCOMPARE(form->lblTime->text(), QStringLiteral("53"));
    QCOMPARE(form->windowTitle(), QStringLiteral("e197"));
    QCOMPARE(form->lblShutDown->text(), QStringLiteral("e209"));
    QVERIFY(form->isWindow() && form->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    QCOMPARE(main.AlertCount, 1); // the tray icon cycles
    QVERIFY(form->tmrShutDown->isActive());

    // 53 timer calls count the label from 53 down to 0 without sending anything; only the next
    // call, made at 0, sends the request.
    for (int i = 0; i < 53; ++i)
        form->tmrShutDownTimer();
    QCOMPARE(form->lblTime->text(), QStringLiteral("0"));
    QVERIFY(power_->Requests.empty());

    // This call sends one PowerOff request, marks the session as ending, clears the schedule,
    // stops the timer and disables both buttons.
    form->tmrShutDownTimer();
    QCOMPARE(power_->Requests, (std::vector<Request>{Request::PowerOff}));
    QVERIFY(main.SessionEnding);
    QCOMPARE(main.Shutdown.Action, ShutdownActions::None);
    QVERIFY(!form->tmrShutDown->isActive());
    QVERIFY(!form->btnDoNow->isEnabled() && !form->btnCancel->isEnabled());
    QVERIFY(form->lblTime->isHidden() && form->lblSeconds->isHidden());
    QCOMPARE(form->lblShutDown->text(), QStringLiteral("e201..."));
    // The request went out once; the window waits for the session to end.
    form->btnDoNow->click();
    QCOMPARE(power_->Requests.size(), size_t(1));
    QVERIFY(form->isVisible());
}

void ShutdownWindowsTest::refusedRequestIsReportedAndClearsTheSchedule_data()
{
    QTest::addColumn<int>("action");
    QTest::addColumn<int>("request");
    QTest::addColumn<QString>("message");
    // Each row pairs an action with the power request it should send and the message entry shown
    // when that request is refused.
    QTest::newRow("shut down") << ShutdownActions::ShutDown << int(Request::PowerOff) << QStringLiteral("e205");
    QTest::newRow("restart") << ShutdownActions::Reboot << int(Request::Reboot) << QStringLiteral("e206");
    QTest::newRow("log off") << ShutdownActions::LogOff << int(Request::LogOff) << QStringLiteral("e207");
}

void ShutdownWindowsTest::refusedRequestIsReportedAndClearsTheSchedule()
{
    QFETCH(int, action);
    QFETCH(int, request);
    QFETCH(QString, message);
    MainWindow& main = *fixture_->mainWindow;
    // From here on the fake power control refuses every request.
    power_->Accept = false;
    schedule("09", "30", action);
    // At 09:29:00 with 09:30 scheduled, the countdown opens with a full 60 seconds.
    fixture_->clock.Set(2026, 3, 14, 9, 29, 0);
    tick();
    QVERIFY(countdownShowing());
    QCOMPARE(form17()->lblTime->text(), QStringLiteral("60"));

    // Collects the texts the information box shows while this object lives.
    InformationAnswers answers(fixture_->Get<InformationBox>(WindowId::InformationBox));
    form17()->btnDoNow->click();
    QCOMPARE(answers.Shown, QStringList{message});
    QCOMPARE(power_->Requests, (std::vector<Request>{Request(request)}));
    QVERIFY(!countdownShowing());
    QVERIFY(!main.SessionEnding);
    QCOMPARE(main.Shutdown.Action, ShutdownActions::None);
    // A refused request closes the countdown, leaves the session running and brings the alert
    // count back to 0.
    QCOMPARE(main.AlertCount, 0);
}

void ShutdownWindowsTest::cancelledCountdownDoesNotComeBack()
{
    MainWindow& main = *fixture_->mainWindow;
    schedule("09", "06", ShutdownActions::LogOff);
    // At 09:05:00 the log-off countdown opens, and its title and caption use their own entries,
    // different from the shut-down ones.
    fixture_->clock.Set(2026, 3, 14, 9, 5, 0);
    tick();
    QVERIFY(countdownShowing());
    QCOMPARE(form17()->windowTitle(), QStringLiteral("e199"));
    QCOMPARE(form17()->lblShutDown->text(), QStringLiteral("e211"));

    form17()->btnCancel->click();
    QVERIFY(!countdownShowing());
    QCOMPARE(main.Shutdown.Action, ShutdownActions::None);
    QCOMPARE(main.AlertCount, 0);
    // A tick for the same 09:05 minute is passed straight to CarryOut, to check that the cancelled
    // schedule cannot reopen the countdown within its own minute.
    TickResult sameMinute;
    sameMinute.MinuteChanged = true;
    sameMinute.Hour = 9;
    sameMinute.Minute = 5;
    main.CarryOut(sameMinute);
    QVERIFY(!countdownShowing());
    QVERIFY(power_->Requests.empty());
    // The entered time stays in the shutdown window's boxes.
    QCOMPARE(form16()->cmbMinutes->currentText(), QStringLiteral("06"));
}

void ShutdownWindowsTest::timeOneMinuteAheadStartsTheCountdownAtOnce()
{
    // At 09:04:02 the present minute is already the one before 09:05, so Ok itself opens the
    // countdown with 60 - 2 = 58 seconds left.
    fixture_->clock.Set(2026, 3, 14, 9, 4, 2);
    schedule("09", "05", ShutdownActions::ShutDown);
    QVERIFY(!form16()->isVisible());
    QVERIFY(countdownShowing());
    QCOMPARE(form17()->lblTime->text(), QStringLiteral("58"));
    // The tick of that minute does not open a second one.
    tick();
    // The alert count staying at 1 shows the tick opened no second countdown.
    QCOMPARE(fixture_->mainWindow->AlertCount, 1);
}

void ShutdownWindowsTest::badTimeStoresNothing()
{
    InformationAnswers answers(fixture_->Get<InformationBox>(WindowId::InformationBox));
    ShutdownWindow* form = form16();
    form->show();
    form->activateWindow();
    // 24 is out of range for hours, so Ok shows one message, leaves the window open, stores no
    // schedule and puts the focus in the hours box.
    form->cmbHours->setEditText(QStringLiteral("24"));
    form->cmbMinutes->setEditText(QStringLiteral("30"));
    form->cmbAction->setCurrentIndex(ShutdownActions::ShutDown);
    form->btnOk->click();
    QCOMPARE(answers.Shown, QStringList{QStringLiteral("e107")});
    QVERIFY(form->isVisible());
    QCOMPARE(fixture_->mainWindow->Shutdown, ShutdownSchedule{});
    QVERIFY(FocusIn(form, form->cmbHours));

    // Both boxes wrong: two messages, the focus ends on the minutes.
    form->cmbMinutes->setEditText(QStringLiteral("60"));
    // Do now checks the time the same way: two more messages make three in all, and nothing is
    // requested.
    form->btnDoNow->click();
    QCOMPARE(answers.Shown.size(), 3);
    QVERIFY(FocusIn(form, form->cmbMinutes));
    QVERIFY(power_->Requests.empty());
}

void ShutdownWindowsTest::doNowCarriesOutOrClears()
{
    MainWindow& main = *fixture_->mainWindow;
    // A schedule is stored first, so that choosing None with Do now has something to clear.
    schedule("18", "00", ShutdownActions::ShutDown);
    ShutdownWindow* form = form16();
    form->show();
    // "None": the schedule goes, nothing is asked, the window stays.
    form->cmbAction->setCurrentIndex(ShutdownActions::None);
    form->btnDoNow->click();
    QCOMPARE(main.Shutdown.Action, ShutdownActions::None);
    QVERIFY(power_->Requests.empty());
    QVERIFY(form->isVisible());

    // A refused reboot shows its message, keeps the window open and does not mark the session as
    // ending.
    power_->Accept = false;
    InformationAnswers answers(fixture_->Get<InformationBox>(WindowId::InformationBox));
    form->cmbAction->setCurrentIndex(ShutdownActions::Reboot);
    form->btnDoNow->click();
    QCOMPARE(answers.Shown, QStringList{QStringLiteral("e206")});
    QVERIFY(form->isVisible());
    QVERIFY(!main.SessionEnding);

    power_->Accept = true;
    form->cmbAction->setCurrentIndex(ShutdownActions::LogOff);
    form->btnDoNow->click();
    // The refused reboot is still recorded, and the accepted log-off adds no second message.
    QCOMPARE(power_->Requests, (std::vector<Request>{Request::Reboot, Request::LogOff}));
    QVERIFY(main.SessionEnding);
    QCOMPARE(answers.Shown.size(), 1);
}

void ShutdownWindowsTest::boxesShowThePresentOnlyWithoutSchedule()
{
    ShutdownWindow* form = form16();
    form->show();
    // With no schedule, the boxes show the fake clock's present time, 09:04.
    QCOMPARE(form->cmbHours->currentText(), QStringLiteral("09"));
    QCOMPARE(form->cmbMinutes->currentText(), QStringLiteral("04"));
    QCOMPARE(form->cmbMinutes->currentIndex(), 0);
    QCOMPARE(form->cmbAction->currentIndex(), 0);
    QCOMPARE(form->cmbAction->itemText(3), QStringLiteral("e203"));
    form->btnCancel->click();

    schedule("21", "15", ShutdownActions::Reboot);
    // The clock moves to 10:00, so the boxes showing 21:15 proves they follow the schedule and not
    // the present time.
    fixture_->clock.Set(2026, 3, 14, 10, 0, 0);
    form->show();
    QCOMPARE(form->cmbHours->currentText(), QStringLiteral("21"));
    QCOMPARE(form->cmbMinutes->currentText(), QStringLiteral("15"));
    QCOMPARE(form->cmbAction->currentIndex(), ShutdownActions::Reboot);

    // Cancel puts the controls back to the schedule and keeps it.
    form->cmbHours->setEditText(QStringLiteral("07"));
    form->cmbAction->setCurrentIndex(ShutdownActions::None);
    form->btnCancel->click();
    QVERIFY(!form->isVisible());
    QCOMPARE(form->cmbHours->currentText(), QStringLiteral("21"));
    QCOMPARE(form->cmbAction->currentIndex(), ShutdownActions::Reboot);
    // Cancel leaves the stored schedule as it was, with its warning minute at 21:14.
    QCOMPARE(fixture_->mainWindow->Shutdown, (ShutdownSchedule{ShutdownActions::Reboot, 21, 15, 21, 14}));
}

QTEST_MAIN(ShutdownWindowsTest)
#include "tst_shutdown_windows.moc"
