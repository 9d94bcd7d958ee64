/*
 * Tests the pure functions that decide how a wallpaper is set. They choose which mechanisms suit a
 * desktop session, map a style number to each desktop's setting, and quote a path as a URI,
 * GVariant text or script string. They also build the gsettings, xfconf-query and Plasma script
 * commands from these. Commands are compared as ExternalCommand values, each a program with its
 * separate arguments. NextWallpaperFile alternates between two file names by when each was last
 * written.
 */
#include "platform/wallpaper_commands.h"

#include <gtest/gtest.h>

using M = WallpaperMechanism;

// The cases show what the four flags after the desktop name mean: whether Plasma's shell, XFCE's
// service and GNOME's service answer on the bus, and whether a root window is there. Names are
// matched by part, so ubuntu:GNOME and Budgie:GNOME give Gnome, and Unity counts as GNOME. An
// unknown name such as i3 ignores the bus flags. X11Root is appended only when the last flag is
// set.
TEST(WallpaperCommands, MechanismsFollowTheDesktopThenTheRootWindow)
{
    struct Case {
        DesktopSession Session;
        std::vector<M> Expected;
    } const cases[] = {
        {{"GNOME", false, false, false, true}, {M::Gnome, M::X11Root}},
        {{"ubuntu:GNOME", false, false, false, true}, {M::Gnome, M::X11Root}},
        {{"Unity", false, false, false, false}, {M::Gnome}},
        {{"Budgie:GNOME", false, false, false, true}, {M::Gnome, M::X11Root}},
        {{"X-Cinnamon", false, false, false, true}, {M::Cinnamon, M::X11Root}},
        {{"MATE", false, false, false, true}, {M::Mate, M::X11Root}},
        {{"XFCE", false, false, false, true}, {M::Xfce, M::X11Root}},
        {{"KDE", true, false, false, true}, {M::Plasma, M::X11Root}},
        // Plasma's shell not on the bus: only the root window is left.
        {{"KDE", false, false, false, true}, {M::X11Root}},
        // No desktop named: what answers on the bus decides.
        {{"", true, false, false, true}, {M::Plasma, M::X11Root}},
        {{"", false, true, false, true}, {M::Xfce, M::X11Root}},
        {{"", false, false, true, true}, {M::Gnome, M::X11Root}},
        {{"", false, false, false, true}, {M::X11Root}},
        // A window manager we do not know: the root window.
        {{"i3", true, true, true, true}, {M::X11Root}},
        {{"", false, false, false, false}, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ChooseWallpaperMechanisms(c.Session), c.Expected) << c.Session.CurrentDesktop;
}

TEST(WallpaperCommands, StyleMapping)
{
    // Each index is a style number from 0 to 3, and in all three tables style 3 maps to the same
    // value as style 0.
    const std::string gnome[] = {"centered", "wallpaper", "stretched", "centered"};
    const int xfce[] = {1, 2, 3, 1};
    const int plasma[] = {6, 3, 0, 6};
    for (int style = 0; style < 4; ++style) {
        EXPECT_EQ(GnomePictureOption(style), gnome[style]);
        EXPECT_EQ(XfceImageStyle(style), xfce[style]);
        EXPECT_EQ(PlasmaFillMode(style), plasma[style]);
    }
}

// A data folder holding everything a shell or an option parser would take.
const std::string Awkward = "/home/u/it's \"my\" $(rm -rf x) `id`/-dir\\/pic ture.bmp";

TEST(WallpaperCommands, QuotingKeepsEveryCharacterAsData)
{
    // FileUri percent-encodes spaces, quotes, $ and parentheses, and writes non-ASCII characters
    // as their UTF-8 bytes, so ü becomes %C3%BC. GVariantString and ScriptString wrap the text in
    // single quotes and backslash-escape quotes and backslashes. ScriptString also turns a newline
    // into \n.
    EXPECT_EQ(FileUri("/a b/c'd\"e$(f)/ü.bmp"), "file:///a%20b/c%27d%22e%24%28f%29/%C3%BC.bmp");
    EXPECT_EQ(GVariantString("it's a\\b"), "'it\\'s a\\\\b'");
    EXPECT_EQ(ScriptString("a'b\\c\nd"), "'a\\'b\\\\c\\nd'");
}

TEST(WallpaperCommands, GsettingsForGnomeCinnamonAndMate)
{
    // GNOME sets both picture-uri and picture-uri-dark to the quoted URI. Cinnamon sets only
    // picture-uri, and MATE takes the quoted plain path in picture-filename. Each ends with
    // picture-options taken from the style mapping.
    const std::string uri = "'" + FileUri(Awkward) + "'";
    EXPECT_EQ(GsettingsCommands(M::Gnome, Awkward, 1),
              (std::vector<ExternalCommand>{
                  {"gsettings", {"set", "org.gnome.desktop.background", "picture-uri", uri}},
                  {"gsettings", {"set", "org.gnome.desktop.background", "picture-uri-dark", uri}},
                  {"gsettings", {"set", "org.gnome.desktop.background", "picture-options", "'wallpaper'"}},
              }));
    EXPECT_EQ(GsettingsCommands(M::Cinnamon, "/d/p.bmp", 2),
              (std::vector<ExternalCommand>{
                  {"gsettings", {"set", "org.cinnamon.desktop.background", "picture-uri", "'file:///d/p.bmp'"}},
                  {"gsettings", {"set", "org.cinnamon.desktop.background", "picture-options", "'stretched'"}},
              }));
    EXPECT_EQ(GsettingsCommands(M::Mate, Awkward, 0),
              (std::vector<ExternalCommand>{
                  {"gsettings",
                   {"set", "org.mate.background", "picture-filename",
                    "'/home/u/it\\'s \"my\" $(rm -rf x) `id`/-dir\\\\/pic ture.bmp'"}},
                  {"gsettings", {"set", "org.mate.background", "picture-options", "'centered'"}},
              }));
}

TEST(WallpaperCommands, XfceSetsEveryMonitorAndWorkspaceThatExists)
{
    // The property listing is read first, so XfceCommands knows which monitors and workspaces
    // exist.
    EXPECT_EQ(XfceListCommand(), (ExternalCommand{"xfconf-query", {"-c", "xfce4-desktop", "-l"}}));
    const std::string listing = "/backdrop/screen0/monitorHDMI-1/workspace0/color-style\n"
                                "/backdrop/screen0/monitorHDMI-1/workspace0/last-image\n"
                                "/backdrop/screen0/monitor0/workspace1/last-image\r\n"
                                "/desktop-icons/style\n"
                                "/other/last-image\n"
                                "/backdrop/screen0/monitor0/workspace1/last-image-extra";
    // Only /backdrop keys ending exactly in last-image count, and the CRLF line is accepted.
    // /other/last-image and last-image-extra are not. Each prefix found, in listing order, gets
    // the image as a string and the style as an int, both with -n, and style 2 becomes 3. The path
    // travels whole inside its --set= argument.
    const std::vector<ExternalCommand> commands = XfceCommands(listing, Awkward, 2);
    const std::string base = "/backdrop/screen0/monitorHDMI-1/workspace0";
    const std::string second = "/backdrop/screen0/monitor0/workspace1";
    EXPECT_EQ(commands,
              (std::vector<ExternalCommand>{
                  {"xfconf-query",
                   {"-c", "xfce4-desktop", "-p", base + "/last-image", "-n", "-t", "string", "--set=" + Awkward}},
                  {"xfconf-query",
                   {"-c", "xfce4-desktop", "-p", base + "/image-style", "-n", "-t", "int", "--set=3"}},
                  {"xfconf-query",
                   {"-c", "xfce4-desktop", "-p", second + "/last-image", "-n", "-t", "string", "--set=" + Awkward}},
                  {"xfconf-query",
                   {"-c", "xfce4-desktop", "-p", second + "/image-style", "-n", "-t", "int", "--set=3"}},
              }));
    // A listing with no backdrop keys gives no commands.
    EXPECT_TRUE(XfceCommands("/desktop-icons/style\n", Awkward, 0).empty());
}

TEST(WallpaperCommands, PlasmaScriptQuotesThePicture)
{
    // The path is written into a single-quoted string as a URI, so the apostrophe appears as %27,
    // and style 1 gives FillMode 3.
    const std::string script = PlasmaScript("/d/it's.bmp", 1);
    EXPECT_NE(script.find("d.wallpaperPlugin = 'org.kde.image';"), std::string::npos);
    EXPECT_NE(script.find("d.writeConfig('Image', 'file:///d/it%27s.bmp');"), std::string::npos) << script;
    EXPECT_NE(script.find("d.writeConfig('FillMode', 3);"), std::string::npos);
    // Whatever the path holds, it stays inside its string literal.
    const std::string awkward = PlasmaScript("/d/x');evil('\\\n.bmp", 0);
    // The check looks for the injected call with its opening quote still intact.
    EXPECT_EQ(awkward.find("evil('"), std::string::npos) << awkward;
}

TEST(WallpaperCommands, TheTwoFileNamesTakeTurns)
{
    // The arguments are the last write times of the two files, with -1 for a file never written.
    // The file written longer ago, or never written, is chosen next, and file 0 is chosen when
    // neither exists.
    EXPECT_EQ(NextWallpaperFile(-1, -1), 0); // neither written yet
    EXPECT_EQ(NextWallpaperFile(100, -1), 1); // the first was written last
    EXPECT_EQ(NextWallpaperFile(100, 200), 0);
    EXPECT_EQ(NextWallpaperFile(300, 200), 1);
}
