/*
 * Tests the login autostart support, driven entirely through a temporary folder.
 * AutostartPlacesFor turns a home folder, a config-home value and a colon-separated list of config
 * folders into one user entry path and a list of system entry paths. SetStartAtLogin writes or
 * removes the user entry from those paths. StartsAtLogin reads the entries back to say whether the
 * program would start. Switching off writes a Hidden=true user entry only when a system entry
 * would otherwise start the program, and ExecArgument quotes and escapes the binary path for the
 * Exec line.
 */
#include "app/autostart.h"

#include "temp_folder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

// A home with no configuration folder yet, and one system folder.
class Autostart : public ::testing::Test {
protected:
    // Only the system autostart folder exists, so SetStartAtLogin has to create the home
    // configuration folders itself; the first test relies on that.
    void SetUp() override { std::filesystem::create_directories(folder / "etc/xdg/autostart"); }

    AutostartPlaces Places() const
    {
        // The empty second argument stands for an unset config home, so the user entry falls back
        // to home/.config; the third argument is the single system config folder.
        return AutostartPlacesFor(folder / "home", "", folder / "etc/xdg");
    }
    // Only one system config folder is passed, so front() is the only system entry path.
    std::string SystemEntry() const { return Places().SystemEntries.front(); }

    TempFolder folder;
};

TEST_F(Autostart, EnableWritesAnEntryForTheRunningBinaryMakingTheFolders)
{
    const AutostartPlaces places = Places();
    EXPECT_EQ(places.UserEntry, folder / "home/.config/autostart/org.chimewell.Chimewell.desktop");
    EXPECT_FALSE(StartsAtLogin(places));

    ASSERT_FALSE(SetStartAtLogin(places, true, "/opt/my apps/bin/chimewell").Failed());
    const std::string entry = ReadBytes(places.UserEntry);
    // The path contains a space, so ExecArgument wraps it in double quotes.
    EXPECT_NE(entry.find("\nExec=\"/opt/my apps/bin/chimewell\"\n"), std::string::npos) << entry;
    EXPECT_EQ(entry.find("Hidden"), std::string::npos);
    EXPECT_TRUE(StartsAtLogin(places));

    // Off again with no system entry: the file goes.
    ASSERT_FALSE(SetStartAtLogin(places, false, "").Failed());
    // With no system entry to mask, switching off deletes the user file rather than writing a
    // hidden one.
    EXPECT_FALSE(std::filesystem::exists(places.UserEntry));
    EXPECT_FALSE(StartsAtLogin(places));
    // Switching off what is already off is no error.
    EXPECT_FALSE(SetStartAtLogin(places, false, "").Failed());
}

TEST_F(Autostart, DisableOverASystemEntryWritesAHiddenEntry)
{
    // The system entry must exist before Places() and StartsAtLogin are consulted, since it alone
    // makes the program start here.
    WriteBytes(SystemEntry(), "[Desktop Entry]\nType=Application\nName=Chimewell\nExec=chimewell\n");
    const AutostartPlaces places = Places();
    EXPECT_TRUE(StartsAtLogin(places));

    ASSERT_FALSE(SetStartAtLogin(places, false, "").Failed());
    // The hidden user entry masks the system one without touching it.
    EXPECT_NE(ReadBytes(places.UserEntry).find("\nHidden=true\n"), std::string::npos);
    EXPECT_FALSE(StartsAtLogin(places));
    EXPECT_TRUE(std::filesystem::exists(SystemEntry())) << "the system entry is not ours to touch";

    // On again: the user's entry replaces the hidden one.
    ASSERT_FALSE(SetStartAtLogin(places, true, "/usr/bin/chimewell").Failed());
    // Switching on rewrites the user entry as a normal one, dropping the Hidden key.
    EXPECT_EQ(ReadBytes(places.UserEntry).find("Hidden"), std::string::npos);
    EXPECT_TRUE(StartsAtLogin(places));
}

TEST_F(Autostart, AHiddenSystemEntryStartsNothing)
{
    // Only keys in a Desktop Entry group count: the Hidden=false under another group is ignored,
    // while a second Desktop Entry group's Hidden with spaces around the equals sign is honoured.
    WriteBytes(SystemEntry(), "[Desktop Entry]\nName=Chimewell\n[Other Group]\nHidden=false\n"
                              "[Desktop Entry]\nHidden = true\n");
    EXPECT_FALSE(StartsAtLogin(Places()));
    // So switching off leaves no file behind.
    ASSERT_FALSE(SetStartAtLogin(Places(), false, "").Failed());
    // Nothing would start anyway, so no masking entry is needed.
    EXPECT_FALSE(std::filesystem::exists(Places().UserEntry));
}

TEST(AutostartPlaces, FollowTheBaseDirectoryVariables)
{
    // The list is split on colons, the relative entry is dropped, and the trailing slash of /b/
    // does not produce a double slash.
    const AutostartPlaces set = AutostartPlacesFor("/home/u", "/cfg", "/a:relative:/b/");
    EXPECT_EQ(set.UserEntry, "/cfg/autostart/org.chimewell.Chimewell.desktop");
    EXPECT_EQ(set.SystemEntries, (std::vector<std::string>{"/a/autostart/org.chimewell.Chimewell.desktop",
                                                           "/b/autostart/org.chimewell.Chimewell.desktop"}));
    // A relative $XDG_CONFIG_HOME is ignored, as the rules say.
    const AutostartPlaces unset = AutostartPlacesFor("/home/u", "cfg", "");
    EXPECT_EQ(unset.UserEntry, "/home/u/.config/autostart/org.chimewell.Chimewell.desktop");
    EXPECT_EQ(unset.SystemEntries, (std::vector<std::string>{"/etc/xdg/autostart/org.chimewell.Chimewell.desktop"}));
    // The entry points at the binary that runs.
    const std::string binary = RunningBinaryPath();
    // The test runs inside the unit test binary, so the running path must end in its name.
    EXPECT_EQ(binary.substr(binary.rfind('/') + 1), "unit_tests");
}

TEST(AutostartExec, QuotesAndEscapesAsTheDesktopEntryRulesSay)
{
    const struct {
        const char* path;
        const char* value; // as written after "Exec="
    } cases[] = {
        {"/usr/bin/chimewell", "/usr/bin/chimewell"},
        {"/home/u/My Programs/chimewell", "\"/home/u/My Programs/chimewell\""},
        {"/tmp/a\"b", "\"/tmp/a\\\\\"b\""},         // \" inside quotes, its backslash doubled
        {"/tmp/$HOME`x`", "\"/tmp/\\\\$HOME\\\\`x\\\\`\""},
        {"/tmp/back\\slash", "\"/tmp/back\\\\\\\\slash\""}, // \\ inside quotes, both doubled
        {"/tmp/100%", "/tmp/100%%"},
        {"/tmp/it's", "\"/tmp/it's\""},
    };
    // Each value is the C++ literal of the text after Exec=: the desktop-entry escape for a quote,
    // backslash, dollar or backtick is itself a backslash, and that backslash is doubled again. A
    // percent sign is doubled even without quotes.
    for (const auto& c : cases)
        EXPECT_EQ(ExecArgument(c.path), c.value) << c.path;
}

} // namespace
