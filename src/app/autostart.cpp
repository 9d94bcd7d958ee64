/*
 * Decides and changes whether the program starts with the desktop session, using XDG autostart
 * entry files. AutostartPlacesFor turns HOME, XDG_CONFIG_HOME and XDG_CONFIG_DIRS into the path of
 * the user's entry and the paths of the system entries. StartsAtLogin lets a user's entry decide
 * and otherwise falls back to the first system entry found; ReadEntry and IsHidden sort each file
 * into missing, shown or hidden. SetStartAtLogin writes a full entry, writes a Hidden=true entry
 * that masks a system one, or unlinks the user's entry. ExecArgument quotes and escapes the binary
 * path for the Exec key.
 */
#include "app/autostart.h"

#include "store/atomic_file.h"
#include "store/read_file.h"

#include <cerrno>
#include <cstdlib>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::string EntryName()
{
    return std::string(DesktopId) + ".desktop";
}

// An empty path stays empty, so an empty home gives the relative folder ".config".
std::string WithSlash(std::string path)
{
    if (!path.empty() && path.back() != '/')
        path += '/';
    return path;
}

// Whether the [Desktop Entry] group of an entry says Hidden=true.
bool IsHidden(const std::string& text)
{
    // Lines may end in "\r\n". The value must be exactly "true", so "True" or "true " with a
    // trailing space count as not hidden.
    bool inMainGroup = false;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        std::string line = text.substr(start, end - start);
        // Skips the newline. A last line without one sets end to the size, which ends the loop.
        start = end + 1;
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (!line.empty() && line.front() == '[') {
            // Any other group header ends the main group, so a Hidden key under an action group is
            // ignored.
            inMainGroup = line == "[Desktop Entry]";
            continue;
        }
        if (!inMainGroup)
            continue;
        const std::size_t equals = line.find('=');
        if (equals == std::string::npos)
            continue;
        std::string key = line.substr(0, equals);
        std::string value = line.substr(equals + 1);
        while (!key.empty() && key.back() == ' ')
            key.pop_back();
        while (!value.empty() && value.front() == ' ')
            value.erase(0, 1);
        // The first Hidden key in the main group decides, and any later one is never read.
        if (key == "Hidden")
            return value == "true";
    }
    return false;
}

enum class Entry { Missing, Shown, Hidden };

Entry ReadEntry(const std::string& path)
{
    std::string text;
    const FileError error = ReadFileBytes(path, text, ReadLimit::SettingsFile);
    // ENOTDIR is treated as missing too: a file standing where a folder of the path should be.
    if (error.Code == ENOENT || error.Code == ENOTDIR)
        return Entry::Missing;
    // An entry that is there but unreadable still counts: the session reads it
    // with its own rights, so it may well start the program.
    if (error.Failed())
        return Entry::Shown;
    return IsHidden(text) ? Entry::Hidden : Entry::Shown;
}

bool SystemEntryStarts(const AutostartPlaces& places)
{
    // The first system folder holding the entry is the one the session reads.
    for (const std::string& path : places.SystemEntries) {
        const Entry entry = ReadEntry(path);
        if (entry != Entry::Missing)
            return entry == Entry::Shown;
    }
    return false;
}

// Makes every missing folder above the file at path (mode 0700, as the base
// directory rules ask for the user's configuration folder).
FileError MakeFoldersFor(const std::string& path)
{
    // The search starts at index 1 so that the leading slash of an absolute path does not yield an
    // empty folder name. The last component is the file, so it is never made:
    // "/h/.config/autostart/x.desktop" makes /h, /h/.config and /h/.config/autostart. Folders that
    // already exist keep their mode.
    for (std::size_t slash = path.find('/', 1); slash != std::string::npos; slash = path.find('/', slash + 1)) {
        const std::string folder = path.substr(0, slash);
        if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST)
            return FileError::FromErrno(errno);
    }
    return {};
}

} // namespace

AutostartPlaces AutostartPlacesFor(const std::string& home, const std::string& xdgConfigHome,
                                   const std::string& xdgConfigDirs)
{
    AutostartPlaces places;
    // A relative XDG_CONFIG_HOME is ignored in favour of $HOME/.config.
    const std::string userFolder = !xdgConfigHome.empty() && xdgConfigHome.front() == '/'
                                       ? xdgConfigHome
                                       : WithSlash(home) + ".config";
    places.UserEntry = WithSlash(userFolder) + "autostart/" + EntryName();
    std::size_t start = 0;
    // The "<=" lets a trailing colon or an empty value yield one last empty piece, which the check
    // below drops. For example, "/etc/xdg::/opt/x/" gives two system entries.
    while (start <= xdgConfigDirs.size()) {
        std::size_t end = xdgConfigDirs.find(':', start);
        if (end == std::string::npos)
            end = xdgConfigDirs.size();
        const std::string folder = xdgConfigDirs.substr(start, end - start);
        // Relative folders are not allowed there and are ignored.
        if (!folder.empty() && folder.front() == '/')
            places.SystemEntries.push_back(WithSlash(folder) + "autostart/" + EntryName());
        start = end + 1;
    }
    if (places.SystemEntries.empty())
        places.SystemEntries.push_back("/etc/xdg/autostart/" + EntryName());
    return places;
}

AutostartPlaces AutostartPlacesFromEnvironment()
{
    const auto value = [](const char* name) {
        const char* v = std::getenv(name);
        return std::string(v ? v : "");
    };
    return AutostartPlacesFor(value("HOME"), value("XDG_CONFIG_HOME"), value("XDG_CONFIG_DIRS"));
}

std::string RunningBinaryPath()
{
    // readlink does not add a terminator. A result that fills the whole 4096-byte buffer may be
    // cut short, so it is refused.
    std::string path(4096, '\0');
    const ssize_t length = ::readlink("/proc/self/exe", path.data(), path.size());
    if (length <= 0 || std::size_t(length) >= path.size())
        return {};
    path.resize(std::size_t(length));
    return path;
}

std::string ExecArgument(const std::string& argument)
{
    constexpr std::string_view reserved = " \t\n\"'\\><~|&;$*?#()`";
    // An empty argument is quoted so that it still stands as an argument: "".
    const bool quote = argument.empty() || argument.find_first_of(reserved) != std::string::npos;
    std::string quoted;
    for (const char c : argument) {
        // Inside double quotes these four keep a meaning and take a backslash.
        if (quote && (c == '"' || c == '`' || c == '$' || c == '\\'))
            quoted += '\\';
        quoted += c;
    }
    if (quote)
        quoted = '"' + quoted + '"';
    // Then the value is a string of the entry file: its own escapes.
    std::string value;
    for (const char c : quoted) {
        switch (c) {
        // This second pass doubles the backslashes added above as well. "/a$b" becomes "/a\$b" in
        // quotes after the first pass, and "/a\\$b" in the file.
        case '\\': value += "\\\\"; break;
        case '\n': value += "\\n"; break;
        case '\t': value += "\\t"; break;
        case '\r': value += "\\r"; break;
        // '%' starts a field code in an Exec value, so a literal one is written doubled.
        case '%': value += "%%"; break;
        default: value += c;
        }
    }
    return value;
}

std::string AutostartEntryText(const std::string& binary)
{
    return "[Desktop Entry]\n"
           "Type=Application\n"
           "Name=Chimewell\n"
           "Comment=Reminders, birthdays and a talking clock\n"
           "Exec=" + ExecArgument(binary) + "\n"
           "Icon=" + std::string(DesktopId) + "\n"
           "Terminal=false\n"
           "X-GNOME-Autostart-enabled=true\n";
}

std::string HiddenAutostartEntryText()
{
    // Carries no Exec key. Its only job is to mask a system entry of the same name.
    return "[Desktop Entry]\n"
           "Type=Application\n"
           "Name=Chimewell\n"
           "Hidden=true\n";
}

bool StartsAtLogin(const AutostartPlaces& places)
{
    // An unreadable user entry counts as shown here, so it decides as well.
    const Entry user = ReadEntry(places.UserEntry);
    if (user != Entry::Missing)
        return user == Entry::Shown;
    return SystemEntryStarts(places);
}

FileError SetStartAtLogin(const AutostartPlaces& places, bool on, const std::string& binary)
{
    // Turning off with no system entry to mask just removes the user's entry. An entry that is
    // already absent is not an error.
    if (!on && !SystemEntryStarts(places)) {
        if (::unlink(places.UserEntry.c_str()) != 0 && errno != ENOENT && errno != ENOTDIR)
            return FileError::FromErrno(errno);
        return {};
    }
    if (const FileError error = MakeFoldersFor(places.UserEntry); error.Failed())
        return error;
    // Written even when an identical entry exists, and replaced atomically.
    return WriteFileAtomically(places.UserEntry, on ? AutostartEntryText(binary) : HiddenAutostartEntryText());
}
