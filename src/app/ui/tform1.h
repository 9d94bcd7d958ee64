#pragma once

#include "platform/clock.h"
#include "settings/app_settings.h"
#include "settings/language_table.h"
#include "settings/ui/language_binding.h"
#include "store/item_store.h"

#include <QString>
#include <QWidget>

#include <memory>
#include <string>
#include <vector>

class TForm8;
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

    AppSettings Settings;
    LanguageTable Language = LanguageTable::BuiltInEnglish();
    LanguageTargets LanguageWindows; // every window that takes texts from Language

    TForm8* Form8 = nullptr;
    TForm9* Form9 = nullptr;
    QTimer* tmrCheckTime = nullptr;

    // Problems met while loading the data files, shown once start-up is done.
    const QStringList& LoadProblems() const { return loadProblems_; }

    // Loads the file of Settings.LanguageName into Language and writes it into
    // every window. False when there is no such file: the windows then show
    // the built-in English texts.
    bool ApplyLanguage();

    // Writes the settings files; a failure is reported in the Information box.
    void SaveSettings();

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

    void FirstStartSettings();
    void NormalStartSettings();
    std::string LanguageFromLocale() const;
    void AskTalkingClock();

    // Start-up steps that other parts of the program fill in.
    void HideSettingsGroups();
    void SetStylesGroupCaption();
    void PlayWelcomeSound();
    void RegisterHotKeys();
    void ApplyColorScheme();
    void CollectPassedItems();
    void DrawDesktopCalendar();
    void StartWallpaperTimer();
    void LayoutSettingsWindow();
    void SetTrayDefaultItem();
    void StartCheckTimer();
    void ReportLoadProblems();

    void SaveWallpaperList();

    const Clock& clock_;
    bool creationFailed_ = false;
    QString creationError_;
    QStringList loadProblems_;
    bool wallpaperListUnreadable_ = false;
    bool firstStart_ = false;
};
