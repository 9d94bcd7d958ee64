#pragma once

// How each desktop is told its wallpaper: which mechanisms apply, and the
// exact programs, arguments and scripts. Plain C++, so that every argument
// can be checked without a desktop. Nothing here goes through a shell: each
// argument reaches the program as it is.

#include <string>
#include <string_view>
#include <vector>

enum class WallpaperMechanism {
    Gnome,    // gsettings, org.gnome.desktop.background (GNOME, Unity, Budgie, Pantheon, ...)
    Cinnamon, // gsettings, org.cinnamon.desktop.background
    Mate,     // gsettings, org.mate.background
    Xfce,     // xfconf-query, channel xfce4-desktop
    Plasma,   // org.kde.PlasmaShell.evaluateScript on the session bus
    X11Root,  // a pixmap as the root window's background
};

const char* MechanismName(WallpaperMechanism mechanism);

// What is known about the session when choosing.
struct DesktopSession {
    std::string CurrentDesktop; // XDG_CURRENT_DESKTOP, a colon-separated list
    bool PlasmaAnswers = false; // org.kde.plasmashell is on the session bus
    bool XfconfAnswers = false; // org.xfce.Xfconf is on the session bus
    bool GnomeShellAnswers = false; // org.gnome.Shell is on the session bus
    bool HaveX11 = false;       // an X display can be opened
};

// The mechanisms to try, in order: the desktop's own, then the X11 root
// window as the fallback. A Plasma desktop whose shell does not answer is
// skipped. Without a named desktop the bus decides; without either, only the
// root window.
std::vector<WallpaperMechanism> ChooseWallpaperMechanisms(const DesktopSession& session);

// Style numbers: 0 centre, 1 tile, 2 stretch (others count as centre).
// picture-options of the GNOME, Cinnamon and MATE schemas.
std::string GnomePictureOption(int style);
// image-style of Xfce's desktop: 1 centred, 2 tiled, 3 stretched.
int XfceImageStyle(int style);
// FillMode of Plasma's image wallpaper: 6 pad (centred), 3 tile, 0 stretch.
int PlasmaFillMode(int style);

// "file://" and the absolute path, every byte outside the unreserved set and
// "/" percent-encoded.
std::string FileUri(std::string_view absolutePath);
// A GVariant text string literal: in single quotes, with backslashes and
// single quotes escaped, so gsettings takes it as a string whatever it holds.
std::string GVariantString(std::string_view text);
// A JavaScript string literal in single quotes.
std::string ScriptString(std::string_view text);

struct ExternalCommand {
    std::string Program;
    std::vector<std::string> Arguments;

    bool operator==(const ExternalCommand&) const = default;
};

// The gsettings calls for the GNOME-like mechanisms (Gnome, Cinnamon, Mate).
std::vector<ExternalCommand> GsettingsCommands(WallpaperMechanism mechanism, const std::string& picture,
                                               int style);

// Lists the properties of Xfce's desktop channel.
ExternalCommand XfceListCommand();
// From that listing, the calls that set last-image and image-style of every
// monitor and workspace that has a last-image. Empty when there is none.
std::vector<ExternalCommand> XfceCommands(std::string_view listing, const std::string& picture, int style);

// The script for org.kde.PlasmaShell.evaluateScript: every desktop takes the
// image wallpaper with this picture and fill mode.
std::string PlasmaScript(const std::string& picture, int style);

// The file the desktop is handed: two names used in turn, since desktops
// that are told the same path again do not read the file again. The one to
// write next is the one not written last (the newer of the two, by
// modification time; a missing file counts as oldest).
inline constexpr const char* WallpaperFileNames[2] = {"Chimewell Wallpaper.bmp", "Chimewell Wallpaper 2.bmp"};
// mtime of each of the two, -1 when missing. 0 or 1.
int NextWallpaperFile(long long firstModified, long long secondModified);
