#pragma once

#include "platform/clock.h"
#include "store/item_store.h"

#include <QString>
#include <QWidget>

#include <memory>
#include <string>
#include <vector>

class TForm9;
class QTimer;

// The main window: never seen as an ordinary window. It owns the item lists,
// the settings, the wallpaper list and the timers for the whole run, and it
// runs start-up (creation, then first show) and the end of the program.
class TForm1 : public QWidget {
    Q_OBJECT
public:
    TForm1(const QString& programFolder, const Clock& clock);
    ~TForm1() override;

    // Creation stopped early because the data folder or its files could not
    // be made; the program must end without writing anything.
    bool CreationFailed() const { return creationFailed_; }
    const QString& CreationError() const { return creationError_; }

    QString ProgramFolder;
    QString DataFolder;
    std::unique_ptr<ItemStore> Store;
    std::vector<std::string> WallpaperList;

    bool FirstShow = true;
    bool SessionEnding = false;
    bool SkipCalendarRedraw = true;
    bool HotKeysRegistered = false;
    int AlertCount = 0;
    int LastYear = 0, LastMonth = 0, LastDay = 100, LastHour = 0, LastMinute = 100;
    int LastCheckHour = 0, LastCheckMinute = 0;
    int ShutdownAction = 0;

    // Settings read by the shell until the full settings record takes over.
    bool UseAnimation = true;
    bool DontAskAtClosing = false;
    int MainLeft = 100;
    int MainTop = 70;

    TForm9* Form9 = nullptr;
    QTimer* tmrCheckTime = nullptr;

    // Problems met while loading the data files, shown once start-up is done.
    const QStringList& LoadProblems() const { return loadProblems_; }

signals:
    // The main window has closed for good, or the session ends: the program
    // leaves its event loop (main() connects this).
    void programEnds();

public slots:
    // The desktop session ends (session manager or a termination signal):
    // no questions, save, quit.
    void OnSessionEnding();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void FormCreate();
    void FormShow();
    bool FormCloseQuery();
    void FormDestroy();

    // Start-up steps that other parts of the program fill in.
    void LoadOrCreateSettings();
    void RegisterHotKeys();
    void ApplyColorScheme();
    void CollectPassedItems();
    void DrawDesktopCalendar();
    void StartWallpaperTimer();
    void LayoutSettingsWindow();
    void SetTrayDefaultItem();
    void StartCheckTimer();
    void ReportLoadProblems();

    void SaveSettings();
    void SaveWallpaperList();

    const Clock& clock_;
    bool creationFailed_ = false;
    QString creationError_;
    QStringList loadProblems_;
    bool wallpaperListUnreadable_ = false;
};
