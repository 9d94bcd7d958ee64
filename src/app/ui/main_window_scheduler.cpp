// The main window's part in the check timer, the alerts, the passed items
// and the shared sound player. The rules are in scheduler/; this only
// carries out what they decide.
#include "app/ui/main_window.h"
#include "calendar/ui/year_calendar.h"
#include "editors/ui/remind_list.h"
#include "scheduler/alert_texts.h"
#include "scheduler/due_checks.h"
#include "scheduler/file_exists.h"
#include "scheduler/passed_items.h"
#include "scheduler/remind_deletion.h"
#include "scheduler/talking_clock.h"
#include "scheduler/ui/birthday_alert.h"
#include "scheduler/ui/everyday_alert.h"
#include "scheduler/ui/passed_reminders.h"
#include "scheduler/ui/remind_alert.h"
#include "ui/information_box.h"
#include "ui/messages.h"

#include <QFileDialog>
#include <QTimer>

namespace {
QString Text(const std::string& s)
{
    return QString::fromStdString(s);
}
} // namespace

bool MainWindow::OpenAndPlay(const std::string& path)
{
    if (!Audio)
        return false;
    soundRefused_ = false;
    Audio->Open(path);
    // A file the player will not take (no regular file, unreadable) is
    // reported from Open itself.
    if (soundRefused_)
        return false;
    Audio->Play();
    return true;
}

void MainWindow::RefreshRemindListIfShown()
{
    // A reminder that fell due leaves the list the user is looking at.
    auto* list = Windows().Built<RemindList>(WindowId::RemindList);
    if (list && list->isVisible())
        list->RefillKeepingSelection();
}

void MainWindow::PlayWelcomeSound()
{
    const std::string welcome = WelcomeVoicePath(ProgramFolder.toStdString());
    if (IsExistingFile(welcome))
        OpenAndPlay(welcome);
}

void MainWindow::PlaySoundFile(const std::string& path)
{
    if (!Audio || !IsExistingFile(path))
        return;
    if (OpenAndPlay(path))
        SoundPlaying = true;
}

void MainWindow::StopSound()
{
    if (SoundPlaying && Audio)
        Audio->Stop();
    SoundPlaying = false;
}

QString MainWindow::RunOpenSoundDialog(QWidget* parent)
{
    const QString file = QFileDialog::getOpenFileName(
        parent, QString(), OpenSoundDialogFileName,
        QStringLiteral("All Audio Files (*.wav *.mp3 *.wma *.mid *.midi);;WAVE (*.wav);;"
                       "MP3 (*.mp3);;WMA (*.wma);;MIDI (*.mid)"));
    if (!file.isEmpty())
        OpenSoundDialogFileName = file;
    return file;
}

void MainWindow::ReportSoundError(const std::string& path, const std::string& message)
{
    SoundPlaying = false;
    soundRefused_ = true;
    // Never modal: the report must not hold up the alerts it came with.
    ShowNotice(this, Text(path) + QStringLiteral(": ") + Text(message));
}

void MainWindow::CollectPassedItems()
{
    const ClockReading now = clock_.Now();
    const PassedCollection passed = ::CollectPassedItems(ListsOf(*Store), now, Settings);
    const RemindDeletion deleted = DeleteReminds(*Store, passed.RemindsToDelete);
    if (deleted.Error.Failed())
        loadProblems_ << QStringLiteral("Remind.cw: ") + Text(deleted.Error.Message);
    Checker->State = CheckStateAfterCollecting(now);
    Store->PassedItems.clear();
    OfferPassedItems(passed.Items);
}

void MainWindow::OfferPassedItems(const std::vector<Gone>& items)
{
    if (items.empty())
        return;
    Store->PassedItems.insert(Store->PassedItems.end(), items.begin(), items.end());
    passedOfferPending_ = true;
}

void MainWindow::AskPendingPassedItems()
{
    if (!passedOfferPending_ || !Windows().Defined(WindowId::PassedReminders))
        return;
    if (auto* shown = Windows().Built<PassedReminders>(WindowId::PassedReminders); shown && shown->isVisible()) {
        // Already open: the new items simply join the list.
        passedOfferPending_ = false;
        shown->FillPassedGrid();
        return;
    }
    // Asked later, at the next tick, when another question is open now.
    if (Windows().Showing(WindowId::InformationBox))
        return;
    passedOfferPending_ = false;
    const bool accepted = ShowInformation(Text(PassedItemsQuestion(Language)), true) == QDialog::Accepted;
    // The session end closed the box: no answer, so the reminders stay and
    // the next start offers them.
    if (SessionEnding)
        return;
    // Reminders missed while the program ran leave the list only now, and
    // only those still in the past: the clock may have jumped back meanwhile.
    DeleteAnsweredReminds();
    if (!accepted)
        return;
    auto* passed = Windows().Get<PassedReminders>(WindowId::PassedReminders);
    passed->PassedItems = &Store->PassedItems;
    passed->Language = &Language;
    passed->OnShowItem = [this](int row) { ShowPassedItem(row); };
    passed->OnClosed = [this] { DeleteAnsweredReminds(); };
    passed->show();
}

void MainWindow::DeleteAnsweredReminds()
{
    const RemindDeletion deleted = DeleteReminds(*Store, Checker->OfferAnswered(clock_.Now()));
    if (deleted.Deleted > 0)
        RefreshRemindListIfShown();
    if (deleted.Error.Failed())
        ShowNotice(this, QStringLiteral("Remind.cw: ") + Text(deleted.Error.Message));
}

void MainWindow::ShowPassedItem(int row)
{
    if (row < 0 || row >= Store->PassedCount())
        return;
    const ClockReading now = clock_.Now();
    const std::optional<ShowItemOrder> order =
        ::ShowPassedItem(Store->PassedItems[size_t(row)], Settings.BirthdaySound, now.Year, IsExistingFile);
    if (!order)
        return;
    ShowAlert(order->Alert);
    if (order->Sound)
        PlaySoundFile(order->Sound->Path);
}

void MainWindow::CheckTimerTick()
{
    CarryOut(Checker->Tick(clock_.Now(), ListsOf(*Store), Settings));
}

void MainWindow::CarryOut(const TickResult& r)
{
    if (r.RedrawDesktopCalendar)
        DrawDesktopCalendar();
    if (r.RefreshYearCalendar) {
        if (auto* year = Windows().Built<YearCalendar>(WindowId::YearCalendar))
            year->SetShownYear(*r.RefreshYearCalendar);
    }
    if (r.OfferWorldHolidays && Windows().Defined(WindowId::WorldHolidays)
        && !Windows().Showing(WindowId::WorldHolidays) && LoadTodayHolidays && LoadTodayHolidays())
        Windows().Get(WindowId::WorldHolidays)->show();

    for (const AlertOrder& alert : r.Alerts)
        ShowAlert(alert);
    if (r.Sound && OpenAndPlay(r.Sound->Path) && r.Sound->SetsSoundPlaying)
        SoundPlaying = true;

    const RemindDeletion deleted = DeleteReminds(*Store, r.RemindsToDelete);
    if (deleted.Deleted > 0)
        RefreshRemindListIfShown();

    // What may ask or wait comes last: the alerts are up and the list is saved.
    if (deleted.Error.Failed())
        ShowNotice(this, QStringLiteral("Remind.cw: ") + Text(deleted.Error.Message));
    OfferPassedItems(r.PassedItems);
    // Asked from the event loop, not from this tick: while a question waits
    // inside the check timer's own call, that timer cannot run again.
    if (passedOfferPending_)
        QTimer::singleShot(0, this, &MainWindow::AskPendingPassedItems);
    CheckShutdownCountdown(r);
}

void MainWindow::ShowAlert(const AlertOrder& order)
{
    AlertWindow* alert = nullptr;
    bool remind = false;
    if (const auto* a = std::get_if<RemindAlertOrder>(&order)) {
        alert = new RemindAlert(this, RemindAlertTexts(*a, Language));
        remind = true;
    } else if (const auto* e = std::get_if<EverydayAlertOrder>(&order)) {
        alert = new EverydayAlert(this, EverydayAlertTexts(*e, Language));
    } else if (const auto* b = std::get_if<BirthdayAlertOrder>(&order)) {
        alert = new BirthdayAlert(this, BirthdayAlertTexts(*b, Language));
    }
    if (!alert)
        return;
    alert->SetSchemeColors(AlertWindowColors());
    alert->SetOkText(Text(Language.Entry(0)));
    alert->OnClosed = [this, remind] {
        StopSound();
        if (remind)
            RefreshRemindListIfShown();
        StopAlertCycling();
    };
    alert->show();
    StartAlertCycling();
}
