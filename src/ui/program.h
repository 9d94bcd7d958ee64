#pragma once

#include "platform/audio_output.h"
#include "platform/clock.h"
#include "settings/app_settings.h"
#include "settings/color_scheme.h"
#include "settings/language_table.h"
#include "store/item_store.h"
#include "ui/color_binding.h"
#include "ui/frame_owner.h"
#include "ui/language_binding.h"
#include "ui/window_registry.h"

#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <string>

class QWidget;

// What every window of the program reads and changes: the item lists, the
// settings, the language table, the one sound player and the windows
// themselves. The main window owns it for the whole run and is the only
// implementation; the windows see only this, so they need nothing from the
// main window's own folder.
class Program : public FrameOwner {
public:
    QString ProgramFolder;
    QString DataFolder;
    std::unique_ptr<ItemStore> Store;
    AppSettings Settings;
    LanguageTable Language = LanguageTable::BuiltInEnglish();
    LanguageTargets LanguageWindows; // every built window that takes texts from Language
    ColorTargets ColorWindows;       // every built window that takes the colour scheme
    // The colours the windows show now; none until the scheme is first applied.
    std::optional<SchemeColors> ShownColors;

    // The one sound player, shared by previews, alerts and the talking clock.
    // Null plays nothing (tests that do not care).
    std::unique_ptr<AudioOutput> Audio;
    bool SoundPlaying = false;       // a sound was opened for playing and not stopped
    bool CustomSoundChosen = false;  // a sound choice holds a file the user browsed
    QString OpenSoundDialogFileName; // what "Browse..." stands for in every sound choice

    // Refills the month calendar; the item windows call it after every
    // change they make while it shows. Set where that window is defined.
    std::function<void()> RefreshMonthCalendar;
    // Draws the desktop calendar again from the settings; the Settings
    // window calls it after every change the calendar shows.
    std::function<void()> RedrawDesktopCalendar;

    // Every window but the main window and the alerts, made on first use.
    WindowRegistry& Windows() { return windows_; }
    const WindowRegistry& Windows() const { return windows_; }

    // The present, as every window reads it.
    virtual ClockReading Now() const = 0;
    // The parent of the program's windows.
    virtual QWidget* MainWidget() = 0;

    // Shows text in the Information box unless it is already showing (then
    // the text is dropped). QDialog::Accepted for Ok.
    virtual int ShowInformation(const QString& text, bool withCancel) = 0;

    // Writes the settings files; false when that failed. The failure is
    // reported without holding anything up (a notice, not a modal box).
    virtual bool SaveSettings() = 0;

    // The shared player: plays a file that exists (SoundPlaying), stops it.
    virtual void PlaySoundFile(const std::string& path) = 0;
    virtual void StopSound() = 0;
    // Runs the sound-open dialog; the chosen file becomes what "Browse..."
    // stands for. Empty when the user cancels.
    virtual QString RunOpenSoundDialog(QWidget* parent) = 0;

    // What the Settings window changes live while it is open.
    // Colours every window that takes the colour scheme.
    virtual void ApplyColorScheme(const SchemeColors& colors) = 0;
    // Marks the tray menu's entry of DblClickAction as its default.
    virtual void SetTrayDefaultItem() = 0;
    virtual void RegisterHotKeys() = 0;
    virtual void UnregisterHotKeys() = 0;
    virtual bool HotKeysAreRegistered() const = 0;
    // Loads the language of Settings.LanguageName into every window.
    virtual bool ApplyLanguage() = 0;

    // A window joins the language table and the colour scheme: it is
    // written now, in the texts and colours of the moment, and again at
    // every change.
    void JoinTables(QWidget* window, const std::vector<LanguageBinding>& texts,
                    const std::vector<ColorBinding>& colors);

protected:
    Program();
    ~Program() = default;

private:
    WindowRegistry windows_;
};
