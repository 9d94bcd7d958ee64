#include "app/ui/main_window.h"
#include "platform/fake_audio_output.h"
#include "platform/fake_clock.h"
#include "platform/minute_timer.h"
#include "scheduler/ui/passed_reminders.h"
#include "scheduler/ui/remind_alert.h"
#include "settings/settings_files.h"
#include "ui/information_box.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

// The main window carrying out the check timer with a clock the test moves:
// reminders fire in their minute, and minutes the computer slept through are
// offered like a start-up's passed items.
class CheckTimerTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void reminderFiresWithItsSoundAndLeavesTheFile();
    void suspendedMinutesAreOffered();
    void timerRunsWhileTheOfferWaits();
    void refusedSoundDoesNotPlay();

private:
    void Prepare(const QByteArray& reminds);
    QByteArray RemindFile() const;
    std::unique_ptr<MainWindow> Start(FakeClock& clock);

    std::unique_ptr<QTemporaryDir> home_;
    QString data_;
    FakeAudioOutput* audio_ = nullptr;
};

void CheckTimerTest::init()
{
    home_ = std::make_unique<QTemporaryDir>();
    QVERIFY(home_->isValid());
    QDir().mkpath(home_->path() + QStringLiteral("/.local/share/Chimewell/dat"));
    qputenv("HOME", QFile::encodeName(home_->path()));
    qunsetenv("XDG_DATA_HOME");
    data_ = home_->path() + QStringLiteral("/.local/share/Chimewell/");
}

void CheckTimerTest::Prepare(const QByteArray& reminds)
{
    AppSettings settings = FirstStartSettings("/nowhere/", 9, 4);
    settings.LanguageName = "English";
    settings.BirthdayCheckMonth = 3;
    settings.BirthdayCheckDay = 14;
    settings.Talk = false;
    settings.UseAnimation = false;
    QVERIFY(!SaveSettings(settings, data_.toStdString()).Failed());
    QFile file(data_ + QStringLiteral("dat/Remind.cw"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(reminds);
}

QByteArray CheckTimerTest::RemindFile() const
{
    QFile file(data_ + QStringLiteral("dat/Remind.cw"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

std::unique_ptr<MainWindow> CheckTimerTest::Start(FakeClock& clock)
{
    auto form = std::make_unique<MainWindow>(qEnvironmentVariable("CW_PROGRAM_DIR") + QLatin1Char('/'), clock);
    auto audio = std::make_unique<FakeAudioOutput>();
    audio_ = audio.get();
    form->Audio = std::move(audio);
    form->show();
    form->checkTimer->stop(); // the test ticks by hand
    return form;
}

void CheckTimerTest::reminderFiresWithItsSoundAndLeavesTheFile()
{
    const QString bell = qEnvironmentVariable("CW_PROGRAM_DIR") + QStringLiteral("/sound/Bell.wav");
    Prepare("2026\t3\t14\t9\t5\t" + QFile::encodeName(bell) + "\tDentist\tBring the card\r\n");
    FakeClock clock(2026, 3, 14, 9, 4, 55);
    auto form = Start(clock);
    form->CheckTimerTick();
    QCOMPARE(form->findChildren<RemindAlert*>().size(), 0);

    clock.AdvanceSeconds(6);
    form->CheckTimerTick();
    const QList<RemindAlert*> alerts = form->findChildren<RemindAlert*>();
    QCOMPARE(alerts.size(), 1);
    QCOMPARE(alerts[0]->lblTitle->text(), QStringLiteral("Dentist"));
    QCOMPARE(form->AlertCount, 1);
    QCOMPARE(audio_->Opened, bell.toStdString());
    QVERIFY(audio_->Playing);
    QVERIFY(form->SoundPlaying);
    QCOMPARE(RemindFile(), QByteArray());

    // Ok silences the sound and the icon stops cycling.
    alerts[0]->btnOk->click();
    QVERIFY(!audio_->Playing);
    QCOMPARE(form->AlertCount, 0);

    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(form->findChildren<RemindAlert*>().size(), 0); // the closed alert is gone
    clock.AdvanceSeconds(2);
    form->CheckTimerTick();
    QCOMPARE(form->findChildren<RemindAlert*>().size(), 0); // fired once only
}

void CheckTimerTest::suspendedMinutesAreOffered()
{
    Prepare("2026\t3\t14\t9\t20\t\tSlept through\t\r\n2026\t3\t14\t10\t0\t\tLater\t\r\n");
    FakeClock clock(2026, 3, 14, 9, 4, 55);
    auto form = Start(clock);
    form->CheckTimerTick();

    // The computer sleeps for forty minutes; the timer's next tick is at 09:44:57.
    clock.AdvanceMinutes(40);
    bool asked = false;
    QTimer answerer;
    connect(&answerer, &QTimer::timeout, form.get(), [&] {
        auto* box = form->Windows().Built<InformationBox>(WindowId::InformationBox);
        if (box && box->isVisible()) {
            asked = true;
            box->btnOk->click();
        }
    });
    answerer.start(5);
    form->CheckTimerTick();
    // The tick itself asks nothing; the question follows from the event loop.
    QVERIFY(!form->Windows().Showing(WindowId::InformationBox));
    QTRY_VERIFY(asked);
    answerer.stop();
    auto* passed = form->Windows().Built<PassedReminders>(WindowId::PassedReminders);
    QVERIFY(passed);
    QVERIFY(passed->isVisible());
    QCOMPARE(passed->StringGrid01->rowCount(), 1);
    QCOMPARE(passed->StringGrid01->item(0, 2)->text(), QStringLiteral("Slept through"));
    QCOMPARE(RemindFile(), QByteArray("2026\t3\t14\t10\t0\t\tLater\t\r\n"));

    // Show Item brings the alert back, without its date.
    passed->btnShow->click();
    const QList<RemindAlert*> alerts = form->findChildren<RemindAlert*>();
    QCOMPARE(alerts.size(), 1);
    QVERIFY(alerts[0]->windowTitle().startsWith(QStringLiteral("09:20 ")));
}

void CheckTimerTest::timerRunsWhileTheOfferWaits()
{
    Prepare("2026\t3\t14\t9\t20\t\tSlept through\t\r\n2026\t3\t14\t9\t46\t\tDue meanwhile\t\r\n");
    FakeClock clock(2026, 3, 14, 9, 4, 55);
    auto form = Start(clock);
    form->CheckTimerTick();
    clock.AdvanceMinutes(40);
    // A timer drives the checks this time: a question asked from inside its
    // own call would keep it from running until answered.
    QTimer ticker;
    connect(&ticker, &QTimer::timeout, form.get(), [&] { form->CheckTimerTick(); });
    ticker.start(1);
    bool firedWhileAsked = false;
    bool answered = false;
    int looks = 0;
    QTimer watcher;
    connect(&watcher, &QTimer::timeout, form.get(), [&] {
        auto* box = form->Windows().Built<InformationBox>(WindowId::InformationBox);
        if (answered || !box || !box->isVisible())
            return;
        if (clock.Now().Minute < 46)
            clock.AdvanceMinutes(2);
        firedWhileAsked = !form->findChildren<RemindAlert*>().isEmpty();
        // Answered once the alert is up, or after a generous wait without it.
        if (firedWhileAsked || ++looks > 1000) {
            answered = true;
            box->btnCancel->click();
        }
    });
    watcher.start(5);
    QTRY_VERIFY_WITH_TIMEOUT(answered, 15000);
    QVERIFY(firedWhileAsked);
}

void CheckTimerTest::refusedSoundDoesNotPlay()
{
    // The file passed the check for a regular file, and the player refuses
    // it when it opens it (it changed meanwhile, or cannot be opened).
    const std::string bell = (qEnvironmentVariable("CW_PROGRAM_DIR") + QStringLiteral("/sound/Bell.wav")).toStdString();
    Prepare("2026\t3\t14\t9\t5\t" + QByteArray::fromStdString(bell) + "\tDentist\t\r\n");
    FakeClock clock(2026, 3, 14, 9, 5, 1);
    auto form = Start(clock);
    audio_->RefuseOpen = "Not a regular file";

    form->CheckTimerTick();
    QCOMPARE(form->findChildren<RemindAlert*>().size(), 1);
    QCOMPARE(audio_->Calls, (std::vector<std::string>{"open " + bell}));
    QVERIFY(!form->SoundPlaying);

    // The same through the shared player's own entry (editors, passed items).
    form->PlaySoundFile(bell);
    QVERIFY(!form->SoundPlaying);
    QCOMPARE(audio_->Calls.back(), "open " + bell);
}

QTEST_MAIN(CheckTimerTest)
#include "tst_check_timer.moc"
