/*
 * Runs the main window's life. Creation finds and prepares the data folder, loads the items and
 * the wallpaper list, and makes the check timer. The first show runs the start-up steps and starts
 * that timer. Closing asks the quit question unless told not to, and destruction saves. If
 * creation fails early, it records the error and returns, and the destructor then writes nothing.
 * Problems met while loading are gathered and shown together once the check timer runs.
 */
#include "app/ui/tform1.h"

#include "app/ui/messages.h"
#include "app/ui/tform9.h"
#include "platform/folders.h"
#include "store/data_files.h"
#include "tools/wallpaper_list.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFileInfo>
#include <QTimer>

// A frameless tool window, not shown as an ordinary window.
TForm1::TForm1(const QString& programFolder, const Clock& clock)
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint)
    , ProgramFolder(programFolder)
    , clock_(clock)
{
    setObjectName(QStringLiteral("TForm1"));
    setWindowTitle(QStringLiteral("Chimewell"));
    FormCreate();
}

TForm1::~TForm1()
{
    // After a failed creation nothing is saved, so files that could not be prepared are not
    // written over.
    if (!creationFailed_)
        FormDestroy();
}

void TForm1::FormCreate()
{
    QString error;
    DataFolder = FindDataFolder(ProgramFolder, &error);
    // An empty folder means failure; FindDataFolder has put the reason into error.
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
    SkipCalendarRedraw = true;

    // The desktop calendar gives this window its shape; until it is drawn
    // the window is a single transparent-looking pixel.
    resize(1, 1);

    Store = std::make_unique<ItemStore>(DataFolder.toStdString());
    Store->EditRemindIndex = Store->EditEverydayIndex = Store->EditBirthdayIndex = -1;

    // A problem only adds a line to the later report; loading goes on.
    for (const std::string& problem : Store->LoadAll())
        loadProblems_ << QString::fromStdString(problem);
    const WallpaperListRead wallpapers = ReadWallpaperList((DataFolder + QStringLiteral("Wallpaper.cw")).toStdString());
    // Whatever was read is kept even when reading failed part way.
    WallpaperList = wallpapers.Items;
    if (wallpapers.Error.Failed()) {
        // Rewriting a list we could not read would destroy it.
        wallpaperListUnreadable_ = true;
        loadProblems_ << QStringLiteral("Wallpaper.cw: ") + QString::fromStdString(wallpapers.Error.Message);
    }

    const ClockReading now = clock_.Now();
    // 100 lies outside any day (1-31) or minute (0-59), so these never equal a real reading; year,
    // month and hour start at the current values.
    LastDay = 100;
    LastYear = now.Year;
    LastMonth = now.Month;
    LastHour = now.Hour;
    LastMinute = 100;
    LastCheckHour = now.Hour;
    LastCheckMinute = now.Minute;
    AlertCount = 0;
    ShutdownAction = 0;
    SessionEnding = false;

    tmrCheckTime = new QTimer(this);
    // Made here but started only by StartCheckTimer during the first show.
    tmrCheckTime->setInterval(2000);
}

void TForm1::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Start-up runs on the first show only; later shows change nothing.
    if (FirstShow)
        FormShow();
}

void TForm1::FormShow()
{
    // Cleared first, so a show during the steps below does not run them again.
    FirstShow = false;
    HotKeysRegistered = false;
    LoadOrCreateSettings();
    LayoutSettingsWindow();
    SetTrayDefaultItem();
    StartCheckTimer();
    // Shown after the check timer runs, so an unread answer cannot hold up reminders.
    ReportLoadProblems();
}

void TForm1::LoadOrCreateSettings()
{
    // Settings, language, hotkeys, colour scheme, passed items, the desktop
    // calendar and the wallpaper timer join here in their start-up order.
    move(MainLeft, MainTop);
    RegisterHotKeys();
    ApplyColorScheme();
    CollectPassedItems();
    DrawDesktopCalendar();
    StartWallpaperTimer();
}

void TForm1::RegisterHotKeys() {}
void TForm1::ApplyColorScheme() {}
void TForm1::CollectPassedItems() {}
void TForm1::DrawDesktopCalendar() {}
void TForm1::StartWallpaperTimer() {}
void TForm1::LayoutSettingsWindow() {}
void TForm1::SetTrayDefaultItem() {}

void TForm1::StartCheckTimer()
{
    tmrCheckTime->start();
}

void TForm1::ReportLoadProblems()
{
    if (!loadProblems_.isEmpty())
        ShowProblemList(this, loadProblems_);
}

bool TForm1::FormCloseQuery()
{
    // When the session ends or the user chose not to be asked, the window closes without a
    // question.
    if (SessionEnding || DontAskAtClosing)
        return true;
    // Without Form9, or while it is already showing, the close is refused.
    if (!Form9 || Form9->isVisible())
        return false;
    Form9->UseAnimation = UseAnimation;
    // Form9 gets the address of this window's flag, so it can change the setting directly.
    Form9->DontAskAtClosing = &DontAskAtClosing;
    // exec waits in its own event loop until answered; only Accepted lets the window close.
    return Form9->exec() == QDialog::Accepted;
}

void TForm1::closeEvent(QCloseEvent* event)
{
    if (!FormCloseQuery()) {
        event->ignore();
        return;
    }
    event->accept();
    emit programEnds();
}

void TForm1::OnSessionEnding()
{
    // Set first, so the close() below passes FormCloseQuery without a question.
    SessionEnding = true;
    MainLeft = x();
    MainTop = y();
    // The position is read before the window closes.
    SaveSettings();
    close();
    emit programEnds();
}

void TForm1::FormDestroy()
{
    // The window's last position is saved with the settings.
    MainLeft = x();
    MainTop = y();
    SaveSettings();
    SaveWallpaperList();
}

void TForm1::SaveSettings() {}

void TForm1::SaveWallpaperList()
{
    // A list that could not be read is never written, whatever was changed in memory.
    if (wallpaperListUnreadable_)
        return;
    const FileError error = WriteWallpaperList((DataFolder + QStringLiteral("Wallpaper.cw")).toStdString(),
                                               WallpaperList);
    // No parent is given, since this runs while the main window is being destroyed.
    if (error.Failed())
        ShowErrorMessage(nullptr, QString::fromStdString(error.Message));
}
