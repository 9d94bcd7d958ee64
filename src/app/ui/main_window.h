#pragma once

#include "app/tray_commands.h"
#include "platform/clock.h"
#include "platform/desktop_wallpaper.h"
#include "platform/minute_timer.h"
#include "platform/power_control.h"
#include "scheduler/alert_orders.h"
#include "scheduler/check_timer.h"
#include "settings/color_scheme.h"
#include "tools/shutdown_schedule.h"
#include "ui/program.h"

#include <QFutureWatcher>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class DesktopCalendarFace;
class HotKeyGrabber;
class QMenu;
class QTimer;
class TrayIcon;
struct ShutdownHooks;

// The main window: never seen as an ordinary window. It owns the item lists,
// the settings, the wallpaper list and the timers for the whole run, and it
// runs start-up (creation, then first show) and the end of the program.
// It owns the tray icon with the command menu and the global hot keys, and
// every other window reaches the shared state through it.
class MainWindow : public QWidget, public Program {
    Q_OBJECT
public:
    // The tray icon and the key grabber become children of the window; either
    // may be null (tests, or a desktop without them).
    MainWindow(const QString& programFolder, const Clock& clock, TrayIcon* tray = nullptr,
           HotKeyGrabber* hotKeys = nullptr);
    ~MainWindow() override;

    // Creation stopped early because the data folder or its files could not
    // be made; the program must end without writing anything.
    bool CreationFailed() const { return creationFailed_; }
    const QString& CreationError() const { return creationError_; }

    std::vector<std::string> WallpaperList;

    ClockReading Now() const override { return clock_.Now(); }
    QWidget* MainWidget() override { return this; }

    bool FirstShow = true;
    bool SessionEnding = false;
    bool HotKeysRegistered = false;
    int AlertCount = 0;
    // The hour and minute start-up read: a first start stores them as the
    // last minute checked.
    int LastCheckHour = 0, LastCheckMinute = 0;
    // The scheduled shutdown, restart or log-off; in memory only.
    ShutdownSchedule Shutdown;
    // Carries the shutdown actions out; null refuses them all.
    std::unique_ptr<PowerControl> Power;

    // The check timer's rules and what it remembers between ticks.
    std::unique_ptr<CheckTimer> Checker;

    // Loads today's world holidays into their window and readies it for
    // showing; false when today has none. Set where that window is defined.
    std::function<bool()> LoadTodayHolidays;

    // Sets the desktop wallpaper; tests put a fake in its place. Shared with
    // the worker thread that sets the timer's pictures.
    std::shared_ptr<DesktopWallpaper> Wallpaper;
    QTimer* wallpaperTimer = nullptr; // sets the next picture of WallpaperList
    // One tick of wallpaperTimer: the next entry of the list, if its file
    // exists, set on a worker thread (decoding a photo, writing the bitmap and
    // the desktop's own tools take a while, and reminders must not wait for
    // them). A tick while the last picture is still being set is skipped.
    void WallpaperTimerTick();
    // True from a tick's start of a change until its result has been told.
    bool WallpaperBusy() const { return wallpaperBusy_; }
    // Runs wallpaperTimer at the stored interval when the changer is on, else stops it.
    void StartWallpaperTimer();
    // Makes an existing file the wallpaper in the stored style, now (the
    // wallpaper window's button); empty on success (or when there is no such
    // file), else why not. A mechanism that failed while another one worked
    // is told once in a notice; so is any failure of the timer, which must
    // never wait for an answer.
    QString SetDesktopWallpaper(const QString& path);

    MinuteTimer* checkTimer = nullptr; // the start of every minute, and every change of the clock
    QTimer* cycleIconTimer = nullptr; // 600 ms, swaps the tray icon's frames during alerts
    QMenu* commandMenu = nullptr;     // the tray icon's command menu
    TrayIcon* trayIcon = nullptr;

    // Problems met while loading the data files, shown once start-up is done.
    const QStringList& LoadProblems() const { return loadProblems_; }

    // Loads the file of Settings.LanguageName into Language and writes it into
    // every window. False when there is no such file: the windows then show
    // the built-in English texts.
    bool ApplyLanguage() override;

    // Writes the settings files; false when that failed. The failure is
    // reported without holding anything up: during start-up in a notice once
    // the check timer runs, later in a notice at once, at the session end only
    // in the log; at exit, after the event loop, in a box.
    bool SaveSettings() override;

    // The tray icon cycles while alert-type windows are open; its menu is
    // detached meanwhile. One Stop for every Start.
    void StartAlertCycling();
    void StopAlertCycling();
    void CycleTrayIcon(); // one tick of cycleIconTimer
    int TrayIconFrame() const { return trayFrame_; }

    // Whether a dialog that keeps the program to one at a time is open.
    bool AnyWindowOpen() const;
    // Marks the menu entries of DblClickAction as default (bold).
    void SetTrayDefaultItem() override;
    // Enables the entries whose windows the program has.
    void UpdateMenuEntries();
    // What a menu entry, a hot key or the double-click runs.
    void RunCommand(TrayCommand command);

    void TrayIconClick();
    void TrayIconDblClick();
    // The program was started again while it runs: the command menu opens at
    // the mouse pointer (while the menu is away, the windows come forward).
    void ShowCommandMenuAtPointer();
    // How long start-up waits for a notification area to appear before it
    // says that there is none.
    int TrayHostWaitMs = 5000;

    // Grabs the eleven hot keys and shows their keys in the menu; combinations
    // held by other programs are reported once in the Information box.
    void RegisterHotKeys() override;
    void UnregisterHotKeys() override;
    bool HotKeysAreRegistered() const override { return HotKeysRegistered; }
    void HotKeyPressed(int id);
    void HotKeyBindingAnswered(bool bound);
    void HotKeyTriggerShown(int id, const QString& trigger);

    // Colours every registered window; with no arguments, in the colours of
    // the settings.
    void ApplyColorScheme(const SchemeColors& colors) override;
    void ApplyColorScheme();
    // The colours an alert window takes when it is made: the scheme the
    // other windows show at that moment.
    SchemeColors AlertWindowColors() const;

    // The shared player: plays a file that exists (SoundPlaying), stops it.
    void PlaySoundFile(const std::string& path) override;
    void StopSound() override;
    // Runs the sound-open dialog; the chosen file becomes what "Browse..."
    // stands for. Empty when the user cancels.
    QString RunOpenSoundDialog(QWidget* parent) override;

    // One tick of the check timer, and the carrying out of what it found.
    void CheckTimerTick();
    void CarryOut(const TickResult& result);
    // Carries out a shutdown action (ShutdownActions) through Power: false
    // when it was refused. The schedule is cleared either way; SessionEnding
    // is set only when the system took the request.
    bool ExecuteShutdown(int action);
    // What the shutdown windows use of the main window.
    ShutdownHooks MakeShutdownHooks();
    // Opens the countdown when the minute of a tick is its minute.
    void CheckShutdownCountdown(const TickResult& result);
    // Opens a new alert window for an item and starts the tray icon cycling.
    void ShowAlert(const AlertOrder& order);
    // Adds passed items to the list and offers them (once nothing else asks).
    void OfferPassedItems(const std::vector<Gone>& items);
    // "Show Item" of the passed-items window.
    void ShowPassedItem(int row);

    // Shows text in the Information box unless it is already showing (then
    // the text is dropped). QDialog::Accepted for Ok.
    int ShowInformation(const QString& text, bool withCancel) override;

    void RaiseWindows() override;
    // Raises the open windows and gives the focus to the last one raised.
    void BringWindowsToFront();
    // The open windows that come forward together, in the order they rise.
    std::vector<QWidget*> WindowsToFront();

    // Redraws the desktop calendar from the settings and today's date, and
    // gives the window its shape (nothing shows when it is switched off).
    void DrawDesktopCalendar();
    DesktopCalendarFace* DesktopFace() const { return desktopFace_; }
    bool FrameUsesAnimation() const override { return Settings.UseAnimation; }
    bool FrameSessionEnding() const override { return SessionEnding; }

signals:
    // The main window has closed for good, or the session ends: the program
    // leaves its event loop (main() connects this).
    void programEnds();

public slots:
    // The desktop session ends (session manager or a termination signal):
    // no questions, save, close every box waiting for an answer (the code that
    // asked sees SessionEnding and takes nothing as an answer), quit.
    void OnSessionEnding();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void FormCreate();
    void FormShow();
    bool FormCloseQuery();
    void FormDestroy();

    void FirstStartSettings();
    void NormalStartSettings();
    std::string LanguageFromLocale() const;
    void AskTalkingClock();

    // Start-up steps that other parts of the program fill in.
    void PlayWelcomeSound();
    void CollectPassedItems();
    void StartCheckTimer();
    void ReportLoadProblems();
    void AskPendingPassedItems();
    // The offer of passed items was answered: the reminders it offered that
    // are still in the past leave the list.
    void DeleteAnsweredReminds();
    // False when the player refused the file at once (it reported why).
    bool OpenAndPlay(const std::string& path);
    void ReportSoundError(const std::string& path, const std::string& message);

    void CreateTrayIcon();
    void AttachTrayMenu();
    void DetachTrayMenu();
    // Says how each window is made; none is made here.
    void DefineWindows();
    void RefreshRemindListIfShown();
    bool CommandAvailable(TrayCommand command) const;
    void ReportHotKeysTaken();
    void CheckTrayHost();

    void SaveWallpaperList();
    // Wallpaper problems already told in a notice.
    QSet<QString> wallpaperProblemsTold_;
    QFutureWatcher<DesktopWallpaper::Result>* wallpaperWatcher_ = nullptr;
    bool wallpaperBusy_ = false;
    void SetWallpaperInBackground(const QString& path);
    // Tells what a set left to tell; returns the error for the caller to show.
    QString TellWallpaperResult(const DesktopWallpaper::Result& result, bool fromTimer);
    void CloseModalWindows();

    const Clock& clock_;
    bool creationFailed_ = false;
    QString creationError_;
    QStringList loadProblems_;
    bool wallpaperListUnreadable_ = false;
    // The first start's talking-clock question waits for its answer (this
    // start's, or one whose question was never answered).
    bool askTalk_ = false;
    // The program is ending after its event loop: a report may still wait
    // for the user there.
    bool destroying_ = false;
    // Set by a sound report, so that a file the player refused at once does
    // not count as playing.
    bool soundRefused_ = false;
    // Reports of start-up (a save that failed), shown once the check timer runs.
    QStringList startupNotices_;
    HotKeyGrabber* hotKeys_ = nullptr;
    int trayFrame_ = 0;
    // Start-up shows its messages once the check timer runs; until then a
    // hot key report waits here.
    bool startingUp_ = true;
    // Keys other programs held at the last registration, reported (once per
    // set) when start-up is done.
    std::vector<std::string_view> hotKeysTaken_;
    bool hotKeysReportDue_ = false;
    // Passed items arrived that the user has not been asked about yet.
    bool passedOfferPending_ = false;
    DesktopCalendarFace* desktopFace_ = nullptr;
};
