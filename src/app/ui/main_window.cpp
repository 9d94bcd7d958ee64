#include "app/ui/main_window.h"

#include "app/ui/quit_question.h"
#include "platform/folders.h"
#include "platform/hot_key_grabber.h"
#include "platform/tray_icon.h"
#include "settings/language_file.h"
#include "settings/language_ids.h"
#include "settings/settings_files.h"
#include "store/data_files.h"
#include "tools/wallpaper_list.h"
#include "ui/information_box.h"
#include "ui/messages.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFileInfo>
#include <QTimer>

MainWindow::MainWindow(const QString& programFolder, const Clock& clock, TrayIcon* tray, HotKeyGrabber* hotKeys)
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint)
    , trayIcon(tray)
    , clock_(clock)
    , hotKeys_(hotKeys)
{
    ProgramFolder = programFolder;
    setObjectName(QStringLiteral("MainWindow"));
    setWindowTitle(QStringLiteral("Chimewell"));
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
    // the window is a single transparent-looking pixel.
    resize(1, 1);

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

    checkTimer = new QTimer(this);
    checkTimer->setInterval(2000);
    connect(checkTimer, &QTimer::timeout, this, &MainWindow::CheckTimerTick);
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
    HideSettingsGroups();
    if (QFileInfo::exists(DataFolder + QLatin1String(SettingsFileName)))
        NormalStartSettings();
    else
        FirstStartSettings();
    LayoutSettingsWindow();
    UpdateMenuEntries();
    SetTrayDefaultItem();
    StartCheckTimer();
    // Questions and reports come once the check timer runs: an unanswered
    // window must not hold up reminders.
    QTimer::singleShot(0, this, [this] {
        startingUp_ = false;
        ReportLoadProblems();
        ReportHotKeysTaken();
        if (firstStart_)
            AskTalkingClock();
        AskPendingPassedItems();
    });
}

void MainWindow::FirstStartSettings()
{
    firstStart_ = true;
    // The defaults, plus what only a first start sets (the check fields
    // hold the time start-up read, the wallpaper changer is off).
    Settings = ::FirstStartSettings(ProgramFolder.toStdString(), LastCheckHour, LastCheckMinute,
                                    LanguageFromLocale());
    move(Settings.MainLeft, Settings.MainTop);
    RegisterHotKeys();
    ApplyLanguage();
    SetStylesGroupCaption();
    SaveSettings();
    ApplyColorScheme();
    PlayWelcomeSound();
    DrawDesktopCalendar();
}

void MainWindow::NormalStartSettings()
{
    // What a damaged file cannot give comes from a first start's values.
    const AppSettings fallback = ::FirstStartSettings(ProgramFolder.toStdString(), LastCheckHour,
                                                      LastCheckMinute);
    const SettingsFileResult loaded = LoadSettings(Settings, DataFolder.toStdString(), fallback);
    if (loaded.Failed())
        loadProblems_ << QString::fromStdString(loaded.Report);
    ApplyLanguage();
    SetStylesGroupCaption();
    move(Settings.MainLeft, Settings.MainTop);
    if (Settings.UseHotKeys)
        RegisterHotKeys();
    else
        HotKeysRegistered = false;
    ApplyColorScheme();
    CollectPassedItems();
    DrawDesktopCalendar();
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
    Settings.Talk = ShowInformation(question, true) == QDialog::Accepted;
}

void MainWindow::HideSettingsGroups() {}
void MainWindow::SetStylesGroupCaption() {}
void MainWindow::DrawDesktopCalendar() {}
void MainWindow::StartWallpaperTimer() {}
void MainWindow::LayoutSettingsWindow() {}

void MainWindow::StartCheckTimer()
{
    checkTimer->start();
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
    return question->exec() == QDialog::Accepted;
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
    if (!FirstShow) {
        Settings.MainLeft = x();
        Settings.MainTop = y();
        SaveSettings();
    }
    close();
    emit programEnds();
}

void MainWindow::FormDestroy()
{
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

void MainWindow::SaveSettings()
{
    const SettingsFileResult saved = ::SaveSettings(Settings, DataFolder.toStdString());
    if (!saved.Failed())
        return;
    // While the session ends nobody is there to answer a window.
    if (SessionEnding)
        qWarning("%s", saved.Report.c_str());
    else
        ShowErrorMessage(nullptr, QString::fromStdString(saved.Report));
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
