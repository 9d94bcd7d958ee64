#pragma once

#include "store/file_error.h"

#include <string>
#include <string_view>
#include <vector>

// Starting with the desktop session, the XDG autostart way: an entry named
// after the desktop id in an "autostart" folder. The user's own entry
// ($XDG_CONFIG_HOME/autostart/) overrides one of the same name that an
// installed copy ships in a system folder (/etc/xdg/autostart/); a user
// entry with Hidden=true switches the system one off.

// The desktop id of the menu entry, the autostart entry and the icon.
inline constexpr std::string_view DesktopId = "org.chimewell.Chimewell";

struct AutostartPlaces {
    std::string UserEntry;                 // the user's own entry file
    std::vector<std::string> SystemEntries; // the entry in each system folder, most important first
};

// From the environment's values (empty when unset): the user folder is
// $XDG_CONFIG_HOME when it is an absolute path, else $HOME/.config; the
// system folders are those of $XDG_CONFIG_DIRS, else /etc/xdg.
AutostartPlaces AutostartPlacesFor(const std::string& home, const std::string& xdgConfigHome,
                                   const std::string& xdgConfigDirs);

// The same for this process's HOME, XDG_CONFIG_HOME and XDG_CONFIG_DIRS.
AutostartPlaces AutostartPlacesFromEnvironment();

// The running program's binary (what an enabled entry starts); empty when
// the system does not tell.
std::string RunningBinaryPath();

// One argument of an Exec key: quoted when it holds a reserved character,
// with the characters that stay special inside quotes escaped, and written
// as a desktop-entry string (backslashes doubled, '%' as "%%").
std::string ExecArgument(const std::string& argument);

// The user's entry that starts binary at login, and the one that switches a
// system entry off.
std::string AutostartEntryText(const std::string& binary);
std::string HiddenAutostartEntryText();

// Whether the program starts at login: the user's entry decides when there
// is one (Hidden=true: no), else whether any system entry exists and is not hidden.
bool StartsAtLogin(const AutostartPlaces& places);

// On: writes the user's entry pointing at binary (the running program).
// Off: writes a hidden entry when a system entry would still start the
// program, else removes the user's entry. Folders that are missing on the
// way to the user's entry are made.
FileError SetStartAtLogin(const AutostartPlaces& places, bool on, const std::string& binary);

// What the Settings window's "Start when I log in" (language entry
// StartAtLoginEntry, app/desktop_messages.h) shows and does:
//   box->setChecked(StartsAtLogin(AutostartPlacesFromEnvironment()));
//   SetStartAtLogin(AutostartPlacesFromEnvironment(), box->isChecked(), RunningBinaryPath());
// reporting a failed FileError like any other failed write.
