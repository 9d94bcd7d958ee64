/*
 * Works out, without running anything, which wallpaper mechanisms to try and the exact commands
 * and scripts for each. ChooseWallpaperMechanisms maps each XDG_CURRENT_DESKTOP entry to a
 * mechanism and appends the X11 root window. The style number is translated per desktop. Paths are
 * quoted or made into file URIs before they go into gsettings values, xfconf-query arguments or
 * the Plasma script. NextWallpaperFile picks which of the two wallpaper files to overwrite.
 */
#include "platform/wallpaper_commands.h"

#include <algorithm>
#include <cctype>

const char* MechanismName(WallpaperMechanism mechanism)
{
    switch (mechanism) {
    case WallpaperMechanism::Gnome:
        return "GNOME";
    case WallpaperMechanism::Cinnamon:
        return "Cinnamon";
    case WallpaperMechanism::Mate:
        return "MATE";
    case WallpaperMechanism::Xfce:
        return "Xfce";
    case WallpaperMechanism::Plasma:
        return "Plasma";
    case WallpaperMechanism::X11Root:
        return "X11 root window";
    }
    // Only for a value outside the named cases.
    return "";
}

namespace {

std::string Upper(std::string_view text)
{
    std::string result(text);
    // The cast to unsigned char keeps bytes above 127 from reaching toupper as negative values,
    // which it does not accept.
    std::transform(result.begin(), result.end(), result.begin(),
                   [](unsigned char c) { return char(std::toupper(c)); });
    return result;
}

// The mechanism a desktop name stands for; false for names we do not know.
bool MechanismForDesktop(const std::string& name, WallpaperMechanism& mechanism)
{
    // Compared upper-cased, so "gnome" and "GNOME" name the same desktop.
    const std::string n = Upper(name);
    if (n == "X-CINNAMON" || n == "CINNAMON")
        mechanism = WallpaperMechanism::Cinnamon;
    else if (n == "MATE")
        mechanism = WallpaperMechanism::Mate;
    else if (n == "XFCE")
        mechanism = WallpaperMechanism::Xfce;
    else if (n == "KDE")
        mechanism = WallpaperMechanism::Plasma;
    else if (n == "GNOME" || n == "GNOME-FLASHBACK" || n == "GNOME-CLASSIC" || n == "UNITY"
             || n == "BUDGIE" || n == "PANTHEON" || n == "UBUNTU" || n == "POP" || n == "ZORIN")
        mechanism = WallpaperMechanism::Gnome;
    else
        return false;
    return true;
}

const char* GsettingsSchema(WallpaperMechanism mechanism)
{
    switch (mechanism) {
    case WallpaperMechanism::Cinnamon:
        return "org.cinnamon.desktop.background";
    case WallpaperMechanism::Mate:
        return "org.mate.background";
    default:
        return "org.gnome.desktop.background";
    }
}

void AddOnce(std::vector<WallpaperMechanism>& list, WallpaperMechanism mechanism)
{
    // Keeps the first position of a mechanism and drops later repeats.
    if (std::find(list.begin(), list.end(), mechanism) == list.end())
        list.push_back(mechanism);
}

} // namespace

std::vector<WallpaperMechanism> ChooseWallpaperMechanisms(const DesktopSession& session)
{
    std::vector<WallpaperMechanism> list;
    std::string_view rest = session.CurrentDesktop;
    while (!rest.empty()) {
        const size_t colon = rest.find(':');
        const std::string name(rest.substr(0, colon));
        // Example: "ubuntu:GNOME" gives "ubuntu", then "GNOME" with rest empty. Both map to Gnome,
        // so AddOnce keeps a single entry. An empty part, as in "A::B", maps to nothing and is
        // skipped.
        rest = colon == std::string_view::npos ? std::string_view() : rest.substr(colon + 1);
        WallpaperMechanism mechanism;
        if (!MechanismForDesktop(name, mechanism))
            continue;
        if (mechanism == WallpaperMechanism::Plasma && !session.PlasmaAnswers)
            continue;
        AddOnce(list, mechanism);
    }
    // The bus decides only when no desktop is named at all. A named desktop that is unknown, or a
    // KDE one whose shell does not answer, gets only the root window.
    if (list.empty() && session.CurrentDesktop.empty()) {
        if (session.PlasmaAnswers)
            list.push_back(WallpaperMechanism::Plasma);
        else if (session.XfconfAnswers)
            list.push_back(WallpaperMechanism::Xfce);
        else if (session.GnomeShellAnswers)
            list.push_back(WallpaperMechanism::Gnome);
    }
    // Always last and added with push_back, since no desktop name maps to X11Root.
    if (session.HaveX11)
        list.push_back(WallpaperMechanism::X11Root);
    return list;
}

std::string GnomePictureOption(int style)
{
    switch (style) {
    case 1:
        return "wallpaper";
    case 2:
        return "stretched";
    default:
        return "centered";
    }
}

int XfceImageStyle(int style)
{
    switch (style) {
    case 1:
        return 2;
    case 2:
        return 3;
    default:
        return 1;
    }
}

int PlasmaFillMode(int style)
{
    switch (style) {
    case 1:
        return 3;
    case 2:
        return 0;
    default:
        return 6;
    }
}

std::string FileUri(std::string_view absolutePath)
{
    static const char hex[] = "0123456789ABCDEF";
    std::string uri = "file://";
    for (const char ch : absolutePath) {
        const auto c = static_cast<unsigned char>(ch);
        if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~' || c == '/') {
            uri += ch;
        } else {
            uri += '%';
            uri += hex[c >> 4];
            uri += hex[c & 15];
        }
    }
    return uri;
}

namespace {
std::string QuotedWithEscapes(std::string_view text)
{
    std::string quoted = "'";
    for (const char c : text) {
        // Example: it's becomes 'it\'s', and a backslash is doubled the same way.
        if (c == '\\' || c == '\'')
            quoted += '\\';
        quoted += c;
    }
    quoted += '\'';
    return quoted;
}
} // namespace

std::string GVariantString(std::string_view text)
{
    return QuotedWithEscapes(text);
}

std::string ScriptString(std::string_view text)
{
    std::string quoted = "'";
    for (const char c : text) {
        if (c == '\\' || c == '\'')
            quoted += '\\';
        // Line breaks become backslash-n and backslash-r escapes, because a JavaScript literal in
        // single quotes may not span lines.
        if (c == '\n')
            quoted += "\\n";
        else if (c == '\r')
            quoted += "\\r";
        else
            quoted += c;
    }
    quoted += '\'';
    return quoted;
}

std::vector<ExternalCommand> GsettingsCommands(WallpaperMechanism mechanism, const std::string& picture,
                                               int style)
{
    const std::string schema = GsettingsSchema(mechanism);
    const std::string options = GVariantString(GnomePictureOption(style));
    auto set = [&](const char* key, const std::string& value) {
        return ExternalCommand{"gsettings", {"set", schema, key, value}};
    };
    std::vector<ExternalCommand> commands;
    // MATE's key takes a plain path; the others take a file URI.
    if (mechanism == WallpaperMechanism::Mate) {
        commands.push_back(set("picture-filename", GVariantString(picture)));
    } else {
        const std::string uri = GVariantString(FileUri(picture));
        commands.push_back(set("picture-uri", uri));
        // The dark style shows its own picture; without this the change
        // would not be seen while it is on.
        if (mechanism == WallpaperMechanism::Gnome)
            commands.push_back(set("picture-uri-dark", uri));
    }
    // Set after the picture, so the style is the last command. GNOME gets three commands, Cinnamon
    // and MATE two.
    commands.push_back(set("picture-options", options));
    return commands;
}

ExternalCommand XfceListCommand()
{
    return {"xfconf-query", {"-c", "xfce4-desktop", "-l"}};
}

std::vector<ExternalCommand> XfceCommands(std::string_view listing, const std::string& picture, int style)
{
    static constexpr std::string_view lastImage = "/last-image";
    std::vector<ExternalCommand> commands;
    while (!listing.empty()) {
        const size_t end = listing.find('\n');
        std::string_view line = listing.substr(0, end);
        listing = end == std::string_view::npos ? std::string_view() : listing.substr(end + 1);
        // Trailing carriage returns and spaces are stripped, so a line still ends in exactly
        // /last-image.
        while (!line.empty() && (line.back() == '\r' || line.back() == ' '))
            line.remove_suffix(1);
        // Only properties under /backdrop/ that end in /last-image are taken; the rest of the
        // listing is skipped.
        if (line.rfind("/backdrop/", 0) != 0 || line.size() <= lastImage.size()
            || line.substr(line.size() - lastImage.size()) != lastImage)
            continue;
        const std::string property(line);
        // Example: /backdrop/screen0/monitorHDMI-1/workspace0/last-image gives the prefix
        // /backdrop/screen0/monitorHDMI-1/workspace0, whose image-style is set next. -n creates a
        // property that does not exist yet.
        const std::string prefix = property.substr(0, property.size() - lastImage.size());
        // "--set=" keeps a value that starts with "-" from being read as an option.
        commands.push_back({"xfconf-query",
                            {"-c", "xfce4-desktop", "-p", property, "-n", "-t", "string", "--set=" + picture}});
        commands.push_back({"xfconf-query",
                            {"-c", "xfce4-desktop", "-p", prefix + "/image-style", "-n", "-t", "int",
                             "--set=" + std::to_string(XfceImageStyle(style))}});
    }
    return commands;
}

std::string PlasmaScript(const std::string& picture, int style)
{
    // For each desktop the plugin is switched to the image wallpaper before its config group is
    // chosen, so Image and FillMode are written into that plugin's General group.
    return "var all = desktops();\n"
           "for (var i = 0; i < all.length; ++i) {\n"
           "    var d = all[i];\n"
           "    d.wallpaperPlugin = 'org.kde.image';\n"
           "    d.currentConfigGroup = ['Wallpaper', 'org.kde.image', 'General'];\n"
           "    d.writeConfig('Image', "
        + ScriptString(FileUri(picture))
        + ");\n"
          "    d.writeConfig('FillMode', "
        + std::to_string(PlasmaFillMode(style))
        + ");\n"
          "}\n";
}

// Example: first at 2000 and second at 1000 gives 1; both missing (-1, -1) or equal times give 0.
int NextWallpaperFile(long long firstModified, long long secondModified)
{
    // Write over the older one; the first name when neither exists.
    return secondModified < firstModified ? 1 : 0;
}
