#include "app/ui/main_window.h"

#include "app/ui/desktop_calendar_face.h"
#include "app/ui/quit_question.h"
#include "calendar/desktop_calendar.h"
#include "platform/folders.h"
#include "platform/hot_key_grabber.h"
#include "platform/minute_timer.h"
#include "platform/system_desktop_wallpaper.h"
#include "platform/tray_icon.h"
#include "settings/language_file.h"
#include "settings/language_ids.h"
#include "settings/settings_files.h"
#include "settings/talk_question.h"
#include "store/data_files.h"
#include "tools/wallpaper_list.h"
#include "ui/dialog_wait.h"
#include "ui/information_box.h"
#include "ui/messages.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QFileInfo>
#include <QPointer>
#include <QTimer>

#include <utility>

MainWindow::MainWindow(const QString& programFolder, const Clock& clock, TrayIcon* tray, HotKeyGrabber* hotKeys)
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus)
    , trayIcon(tray)
    , clock_(clock)
    , hotKeys_(hotKeys)
{
    ProgramFolder = programFolder;
    setObjectName(QStringLiteral("MainWindow"));
    setWindowTitle(QStringLiteral("Chimewell"));
    // Redrawing the calendar never takes the focus from the user's work.
    setAttribute(Qt::WA_ShowWithoutActivating);
    if (tray)
        tray->setParent(this);
    if (hotKeys)
        hotKeys->setParent(this);
    FormCreate();
    if (!creationFailed_) {
        DefineWindows();
        CreateTrayIcon();
    }
}

MainWindow::~MainWindow()
{
    if (!creationFailed_)
        FormDestroy();
}

void MainWindow::FormCreate()
{
    QString error;
    DataFolder = FindDataFolder(ProgramFolder, &error);
    if (DataFolder.isEmpty()) {
        creationFailed_ = true;
        creationError_ = error;
        return;
    }
    const FileError prepared = PrepareDataFiles(DataFolder.toStdString());
    if (prepared.Failed()) {
        creationFailed_ = true;
        creationError_ = QString::fromStdString(prepared.Message);
        return;
    }

    FirstShow = true;

    // The desktop calendar gives this window its shape; until it is drawn
    // nothing of it shows.
    resize(1, 1);
    setMask(QRegion(-2, -2, 1, 1));

    Store = std::make_unique<ItemStore>(DataFolder.toStdString());
    Store->EditRemindIndex = Store->EditEverydayIndex = Store->EditBirthdayIndex = -1;

    for (const std::string& problem : Store->LoadAll())
        loadProblems_ << QString::fromStdString(problem);
    const WallpaperListRead wallpapers = ReadWallpaperList((DataFolder + QStringLiteral("Wallpaper.cw")).toStdString());
    WallpaperList = wallpapers.Items;
    if (wallpapers.Error.Failed()) {
        // Rewriting a list we could not read would destroy it.
        wallpaperListUnreadable_ = true;
        loadProblems_ << QStringLiteral("Wallpaper.cw: ") + QString::fromStdString(wallpapers.Error.Message);
    }

    const ClockReading now = clock_.Now();
    LastCheckHour = now.Hour;
    LastCheckMinute = now.Minute;
    // The first tick does both its daily and its per-minute work.
    CheckState state;
    state.LastYear = now.Year;
    state.LastMonth = now.Month;
    state.LastHour = now.Hour;
    Checker = std::make_unique<CheckTimer>(ProgramFolder.toStdString(), IsExistingFile, state);
    AlertCount = 0;
    Shutdown = {};
    SessionEnding = false;

    Wallpaper = std::make_shared<SystemDesktopWallpaper>(DataFolder);
    wallpaperTimer = new QTimer(this);
    connect(wallpaperTimer, &QTimer::timeout, this, &MainWindow::WallpaperTimerTick);
    wallpaperWatcher_ = new QFutureWatcher<DesktopWallpaper::Result>(this);
    connect(wallpaperWatcher_, &QFutureWatcherBase::finished, this, [this] {
        wallpaperBusy_ = false;
        const QFuture<DesktopWallpaper::Result> future = wallpaperWatcher_->future();
        if (future.resultCount() > 0)
            TellWallpaperResult(future.result(), true);
    });

    // The checks are minute-grained: they run at the start of every minute
    // and at once when the clock is set or the computer wakes.
    checkTimer = new MinuteTimer(this);
    connect(checkTimer, &MinuteTimer::timeout, this, &MainWindow::CheckTimerTick);
}

void MainWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (FirstShow)
        FormShow();
}

void MainWindow::FormShow()
{
    FirstShow = false;
    HotKeysRegistered = false;
    if (Audio)
        Audio->OnError = [this](const std::string& path, const std::string& message) {
            ReportSoundError(path, message);
        };
    if (QFileInfo::exists(DataFolder + QLatin1String(SettingsFileName)))
        NormalStartSettings();
    else
        FirstStartSettings();
    UpdateMenuEntries();
    SetTrayDefaultItem();
    StartCheckTimer();
    // Questions and reports come once the check timer runs: an unanswered
    // window must not hold up reminders.
    QTimer::singleShot(0, this, [this] {
        startingUp_ = false;
        ReportLoadProblems();
        for (const QString& notice : std::exchange(startupNotices_, {}))
            ShowNotice(this, notice);
        ReportHotKeysTaken();
        CheckTrayHost();
        if (askTalk_)
            AskTalkingClock();
        AskPendingPassedItems();
    });
}

void MainWindow::FirstStartSettings()
{
    // The defaults, plus what only a first start sets (the check fields
    // hold the time start-up read, the wallpaper changer is off).
    Settings = ::FirstStartSettings(ProgramFolder.toStdString(), LastCheckHour, LastCheckMinute,
                                    LanguageFromLocale());
    move(Settings.MainLeft, Settings.MainTop);
    RegisterHotKeys();
    ApplyLanguage();
    // Before the settings file: once that exists, only the marker tells the
    // next start that the question is still open.
    askTalk_ = true;
    if (const FileError marked = MarkTalkQuestionPending(DataFolder.toStdString()); marked.Failed())
        qWarning("%s: %s", TalkQuestionFileName, marked.Message.c_str());
    SaveSettings();
    ApplyColorScheme();
    PlayWelcomeSound();
    // Like a normal start, once the window is up: its stacking can only
    // change outside the show handler.
    QTimer::singleShot(10, this, &MainWindow::DrawDesktopCalendar);
}

void MainWindow::NormalStartSettings()
{
    // What a damaged file cannot give comes from a first start's values.
    const AppSettings fallback = ::FirstStartSettings(ProgramFolder.toStdString(), LastCheckHour,
                                                      LastCheckMinute);
    const SettingsFileResult loaded = LoadSettings(Settings, DataFolder.toStdString(), fallback);
    if (loaded.Failed())
        loadProblems_ << QString::fromStdString(loaded.Report);
    askTalk_ = TalkQuestionPending(DataFolder.toStdString());
    ApplyLanguage();
    move(Settings.MainLeft, Settings.MainTop);
    if (Settings.UseHotKeys)
        RegisterHotKeys();
    else
        HotKeysRegistered = false;
    ApplyColorScheme();
    CollectPassedItems();
    QTimer::singleShot(10, this, &MainWindow::DrawDesktopCalendar);
    StartWallpaperTimer();
}

std::string MainWindow::LanguageFromLocale() const
{
    // The user's locale stands in for the language chosen at installation;
    // the same variables, in the same order, that name the locale of messages.
    QString locale;
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        locale = qEnvironmentVariable(name);
        if (!locale.isEmpty())
            break;
    }
    const LocaleParts parts = ParseLocaleName(locale.toStdString());
    return LanguageNameForId(LanguageIdForLocale(parts.Language, parts.Territory, parts.Script));
}

bool MainWindow::ApplyLanguage()
{
    const LanguageLoadResult loaded = LoadLanguageFile(ProgramFolder.toStdString(), Settings.LanguageName);
    if (!loaded.Report.empty())
        loadProblems_ << QString::fromStdString(loaded.Report);
    Language = loaded.Table;
    LanguageWindows.Apply(Language);
    return loaded.Found;
}

void MainWindow::AskTalkingClock()
{
    if (Windows().Showing(WindowId::InformationBox))
        return;
    const QString question = QString::fromStdString(Language.Entry(69)) + QStringLiteral("\n")
        + QString::fromStdString(Language.Entry(70));
    const bool accepted = ShowInformation(question, true) == QDialog::Accepted;
    // The session end closed the box: nobody answered, so Talk keeps its
    // first-start value and the next start asks again.
    if (SessionEnding)
        return;
    Settings.Talk = accepted;
    // The answer counts once it is stored; until then the question stays open.
    if (!SaveSettings())
        return;
    if (const FileError cleared = ClearTalkQuestionPending(DataFolder.toStdString()); cleared.Failed())
        qWarning("%s: %s", TalkQuestionFileName, cleared.Message.c_str());
}

void MainWindow::DrawDesktopCalendar()
{
    const ClockReading now = clock_.Now();
    const DesktopCalendar calendar = LayDesktopCalendar(Settings, Language, {now.Year, now.Month, now.Day});
    if (!desktopFace_) {
        desktopFace_ = new DesktopCalendarFace(this);
        desktopFace_->show();
    }

    if (windowFlags().testFlag(Qt::WindowStaysOnTopHint) != calendar.StayOnTop) {
        // A changed flag hides the window; it comes back where it was.
        const bool shown = isVisible();
        setWindowFlag(Qt::WindowStaysOnTopHint, calendar.StayOnTop);
        if (shown)
            show();
    }
    desktopFace_->Show(calendar);
    if (!calendar.Visible) {
        // An X window cannot be 0 x 0: one pixel with its shape cut away.
        resize(1, 1);
        setMask(QRegion(-2, -2, 1, 1));
        return;
    }
    resize(calendar.WindowWidth, calendar.WindowHeight);
    setMask(desktopFace_->ShapeMask());
}

void MainWindow::StartCheckTimer()
{
    checkTimer->start();
    // The first check runs right after start-up, not at the next minute.
    QTimer::singleShot(0, this, [this] {
        if (checkTimer->isActive())
            CheckTimerTick();
    });
}

void MainWindow::ReportLoadProblems()
{
    if (!loadProblems_.isEmpty())
        ShowProblemList(this, loadProblems_);
}

bool MainWindow::FormCloseQuery()
{
    if (SessionEnding || Settings.DontAskAtClosing)
        return true;
    auto* question = Windows().Get<QuitQuestion>(WindowId::QuitQuestion);
    if (!question || question->isVisible())
        return false;
    question->DontAskAtClosing = &Settings.DontAskAtClosing;
    // The menu stays away while the question shows.
    question->OnShown = [this] { DetachTrayMenu(); };
    question->OnClosed = [this] {
        if (AlertCount == 0)
            AttachTrayMenu();
    };
    return WaitForDialog(question) == QDialog::Accepted;
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    if (!FormCloseQuery()) {
        event->ignore();
        return;
    }
    event->accept();
    emit programEnds();
}

void MainWindow::OnSessionEnding()
{
    SessionEnding = true;
    CloseModalWindows();
    // Ending already: the settings are being saved by the destructor.
    if (destroying_)
        return;
    if (!FirstShow) {
        Settings.MainLeft = x();
        Settings.MainTop = y();
        SaveSettings();
    }
    close();
    emit programEnds();
}

void MainWindow::CloseModalWindows()
{
    // A box waiting for an answer runs an event loop of its own, and a
    // termination signal must not end as no more than that box's answer.
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (const QPointer<QWidget> window : windows) {
        if (!window || !window->isVisible() || !window->isModal())
            continue;
        if (auto* dialog = qobject_cast<QDialog*>(window.data()))
            dialog->done(QDialog::Rejected);
        else
            window->close();
    }
}

void MainWindow::FormDestroy()
{
    destroying_ = true;
    // Settings that were never loaded must not overwrite the file.
    if (!FirstShow) {
        Settings.MainLeft = x();
        Settings.MainTop = y();
        SaveSettings();
    }
    SaveWallpaperList();
    if (HotKeysRegistered)
        UnregisterHotKeys();
}

bool MainWindow::SaveSettings()
{
    const SettingsFileResult saved = ::SaveSettings(Settings, DataFolder.toStdString());
    if (!saved.Failed())
        return true;
    const QString report = QString::fromStdString(saved.Report);
    // While the session ends nobody is there to answer a window.
    if (SessionEnding)
        qWarning("%s", qPrintable(report));
    // A box here would run before the check timer and hold up reminders.
    else if (startingUp_)
        startupNotices_ << report;
    // The event loop is over: a notice would vanish with the program.
    else if (destroying_)
        ShowErrorMessage(nullptr, report);
    else
        ShowNotice(this, report);
    return false;
}

void MainWindow::SaveWallpaperList()
{
    if (wallpaperListUnreadable_)
        return;
    const FileError error = WriteWallpaperList((DataFolder + QStringLiteral("Wallpaper.cw")).toStdString(),
                                               WallpaperList);
    if (!error.Failed())
        return;
    const QString text = QStringLiteral("Wallpaper.cw: ") + QString::fromStdString(error.Message);
    if (SessionEnding)
        qWarning("%s", qPrintable(text));
    else
        ShowErrorMessage(nullptr, text);
}
