// The main window's part in the check timer, the alerts, the passed items
// and the shared sound player. The rules are in scheduler/; this only
// carries out what they decide.
#include "app/ui/messages.h"
#include "app/ui/tform1.h"
#include "app/ui/tform8.h"
#include "scheduler/alert_texts.h"
#include "scheduler/due_checks.h"
#include "scheduler/file_exists.h"
#include "scheduler/passed_items.h"
#include "scheduler/remind_deletion.h"
#include "scheduler/talking_clock.h"
#include "scheduler/ui/tform10.h"
#include "scheduler/ui/tform11.h"
#include "scheduler/ui/tform12.h"
#include "scheduler/ui/tform20.h"

#include <QFileDialog>
#include <QTimer>

namespace {
QString Text(const std::string& s)
{
    return QString::fromStdString(s);
}
} // namespace

void TForm1::OpenAndPlay(const std::string& path)
{
    // Without a player nothing happens, so callers need not check.
    if (!Audio)
        return;
    Audio->Open(path);
    Audio->Play();
}

void TForm1::RefreshRemindListIfShown()
{
    // Runs only when the hook is set and the remind list window is open.
    if (RefreshRemindList && Form5 && Form5->isVisible())
        RefreshRemindList();
}

void TForm1::PlayWelcomeSound()
{
    const std::string welcome = WelcomeVoicePath(ProgramFolder.toStdString());
    // A missing welcome file means no sound, with no message.
    if (IsExistingFile(welcome))
        OpenAndPlay(welcome);
}

void TForm1::PlaySoundFile(const std::string& path)
{
    if (!Audio || !IsExistingFile(path))
        return;
    OpenAndPlay(path);
    // The welcome sound never sets this flag, so StopSound leaves it playing.
    SoundPlaying = true;
}

void TForm1::StopSound()
{
    if (SoundPlaying && Audio)
        Audio->Stop();
    // Cleared even without a player, so the flag cannot stay set.
    SoundPlaying = false;
}

QString TForm1::RunOpenSoundDialog(QWidget* parent)
{
    const QString file = QFileDialog::getOpenFileName(
        parent, QString(), OpenSoundDialogFileName,
        QStringLiteral("All Audio Files (*.wav *.mp3 *.wma *.mid *.midi);;WAVE (*.wav);;"
                       "MP3 (*.mp3);;WMA (*.wma);;MIDI (*.mid)"));
    // A cancelled dialog returns an empty name and keeps the last chosen file as the next starting
    // point.
    if (!file.isEmpty())
        OpenSoundDialogFileName = file;
    return file;
}

void TForm1::ReportSoundError(const std::string& path, const std::string& message)
{
    SoundPlaying = false;
    // Never modal: the report must not hold up the alerts it came with.
    ShowNotice(this, Text(path) + QStringLiteral(": ") + Text(message));
}

void TForm1::CollectPassedItems()
{
    const ClockReading now = clock_.Now();
    // ::CollectPassedItems decides what has passed; this method only applies the result.
    const PassedCollection passed = ::CollectPassedItems(ListsOf(*Store), now, Settings);
    const RemindDeletion deleted = DeleteReminds(*Store, passed.RemindsToDelete);
    // A failed deletion joins the load problems, which the first show reports after the start-up
    // steps.
    if (deleted.Error.Failed())
        loadProblems_ << QStringLiteral("Remind.cw: ") + Text(deleted.Error.Message);
    Checker->State = CheckStateAfterCollecting(now);
    // Emptied before the offer, so items from an earlier collection do not stay in the list.
    Store->PassedItems.clear();
    OfferPassedItems(passed.Items);
}

void TForm1::OfferPassedItems(const std::vector<Gone>& items)
{
    if (items.empty())
        return;
    // Appended, so items from several ticks gather until the user is asked.
    Store->PassedItems.insert(Store->PassedItems.end(), items.begin(), items.end());
    passedOfferPending_ = true;
    // While startingUp_ is set, the offer waits for a later call to AskPendingPassedItems.
    if (!startingUp_)
        AskPendingPassedItems();
}

void TForm1::AskPendingPassedItems()
{
    // If Form20 is missing or is not a TForm20, nothing is asked and the offer stays pending.
    auto* form20 = qobject_cast<TForm20*>(Form20);
    if (!passedOfferPending_ || !form20)
        return;
    if (form20->isVisible()) {
        // Already open: the new items simply join the list.
        passedOfferPending_ = false;
        form20->FillPassedGrid();
        return;
    }
    // Asked later, at the next tick, when another question is open now.
    if (Form8 && Form8->isVisible())
        return;
    // Cleared before asking: a No answer drops the offer instead of asking again next tick, while
    // the items stay in Store->PassedItems.
    passedOfferPending_ = false;
    form20->PassedItems = &Store->PassedItems;
    form20->Language = &Language;
    form20->OnShowItem = [this](int row) { ShowPassedItem(row); };
    if (ShowInformation(Text(PassedItemsQuestion(Language)), true) == QDialog::Accepted)
        form20->show();
}

void TForm1::ShowPassedItem(int row)
{
    // Rows outside 0 to PassedCount()-1 are ignored.
    if (row < 0 || row >= Store->PassedCount())
        return;
    const ClockReading now = clock_.Now();
    const std::optional<ShowItemOrder> order =
        ::ShowPassedItem(Store->PassedItems[size_t(row)], Settings.BirthdaySound, now.Year, IsExistingFile);
    // No order means the item gets neither an alert nor a sound.
    if (!order)
        return;
    ShowAlert(order->Alert);
    if (order->Sound)
        PlaySoundFile(order->Sound->Path);
}

void TForm1::tmrCheckTimeTimer()
{
    // On each tick the clock is read, the checker decides what is due and CarryOut applies it.
    CarryOut(Checker->Tick(clock_.Now(), ListsOf(*Store), Settings));
}

void TForm1::CarryOut(const TickResult& r)
{
    if (r.RedrawDesktopCalendar)
        DrawDesktopCalendar();
    // LoadTodayHolidays comes last in the condition, so holidays are loaded only when the window
    // exists and is hidden; a day with none shows nothing.
    if (r.OfferWorldHolidays && Form19 && !Form19->isVisible() && LoadTodayHolidays
        && LoadTodayHolidays())
        Form19->show();

    for (const AlertOrder& alert : r.Alerts)
        ShowAlert(alert);
    if (r.Sound && Audio) {
        OpenAndPlay(r.Sound->Path);
        // Only a sound marked SetsSoundPlaying is stopped when an alert closes.
        if (r.Sound->SetsSoundPlaying)
            SoundPlaying = true;
    }

    const RemindDeletion deleted = DeleteReminds(*Store, r.RemindsToDelete);
    // The list is refreshed only when at least one remind was really deleted.
    if (deleted.Deleted > 0)
        RefreshRemindListIfShown();

    // What may ask or wait comes last: the alerts are up and the list is saved.
    if (deleted.Error.Failed())
        ShowNotice(this, QStringLiteral("Remind.cw: ") + Text(deleted.Error.Message));
    OfferPassedItems(r.PassedItems);
    AskPendingPassedItems();
}

void TForm1::ShowAlert(const AlertOrder& order)
{
    AlertWindow* alert = nullptr;
    bool remind = false;
    if (const auto* a = std::get_if<RemindAlert>(&order)) {
        // Only remind alerts refresh the remind list when they close.
        alert = new TForm10(this, RemindAlertTexts(*a, Language));
        remind = true;
    } else if (const auto* e = std::get_if<EverydayAlert>(&order)) {
        alert = new TForm11(this, EverydayAlertTexts(*e, Language));
    } else if (const auto* b = std::get_if<BirthdayAlert>(&order)) {
        alert = new TForm12(this, BirthdayAlertTexts(*b, Language));
    }
    // An order of none of the three kinds shows nothing and leaves the cycling count alone.
    if (!alert)
        return;
    alert->SetSchemeColors(AlertWindowColors());
    alert->SetOkText(Text(Language.Entry(0)));
    // Closing any alert stops the current sound and takes one off the count that StartAlertCycling
    // below raised.
    alert->OnClosed = [this, remind] {
        StopSound();
        if (remind)
            RefreshRemindListIfShown();
        StopAlertCycling();
    };
    alert->show();
    StartAlertCycling();
}
