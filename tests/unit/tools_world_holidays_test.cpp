/*
 * Tests reading the per-day world holiday files. SplitHolidayEntry cuts a line at its first colon
 * into a country and a holiday. ParseHolidayFile keeps the lines that apply to a given weekday,
 * drops garbage and reads lines that are not UTF-8 as Windows-1252. LoadTodayHolidays finds
 * history/MM/DD.cw under the program folder for a clock reading and parses it, giving no entries
 * when the file cannot be read.
 */
#include "temp_folder.h"
#include "tools/world_holidays.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using namespace std::string_literals;

// Weekday numbers as ClockReading counts them, starting with Sunday as 1.
constexpr int Sunday = 1, Monday = 2, Tuesday = 3;

HolidayEntry E(std::string country, std::string holiday)
{
    return {std::move(country), std::move(holiday)};
}

TEST(WorldHolidays, SplitsAtTheFirstColonDroppingTheCharacterOnEachSide)
{
    struct Case {
        const char* text;
        HolidayEntry entry;
    } cases[] = {
        {"Chile : Independence Day", E("Chile", "Independence Day")},
        {"Chile: Independence Day", E("Chil", "Independence Day")}, // the character before ':' always goes
        {"Chile :Independence Day", E("Chile", "ndependence Day")},
        {"A : B : C", E("A", "B : C")},
        {"Bastille Day", E("", "Bastille Day")},
        {":", E("", "")},
        {"Curaçao : Flag Day", E("Curaçao", "Flag Day")},
        {"Curaç: Día", E("Cura", "Día")},   // a whole two-byte character is dropped
        {"X :éa", E("X", "a")},
    };
    // The character on each side of the first colon is dropped whatever it is, and a multibyte
    // UTF-8 character is dropped whole; a line without a colon has an empty country.
    for (const Case& c : cases)
        EXPECT_EQ(SplitHolidayEntry(c.text), c.entry) << c.text;
}

TEST(WorldHolidays, ConditionalLinesCountOnlyOnTheirWeekday)
{
    const std::string file = "Peru : Flag Day\n"
                             "<Mo> Canada : Labour Day\n"
                             "A day without a country\n"
                             "<Tu> Tuesday Land : Only Tuesday\n";
    // On Tuesday the <Mo> line is left out and the <Tu> line is kept without its prefix; lines
    // with no prefix count every day, in file order.
    EXPECT_THAT(ParseHolidayFile(file, Tuesday),
                ElementsAre(E("Peru", "Flag Day"), E("", "A day without a country"),
                            E("Tuesday Land", "Only Tuesday")));
    EXPECT_THAT(ParseHolidayFile(file, Monday),
                ElementsAre(E("Peru", "Flag Day"), E("Canada", "Labour Day"), E("", "A day without a country")));
    EXPECT_THAT(ParseHolidayFile(file, Sunday),
                ElementsAre(E("Peru", "Flag Day"), E("", "A day without a country")));
    // Only conditional lines for other days: like an empty file.
    EXPECT_THAT(ParseHolidayFile("<Mo> A : B\r\n<Fr> C : D\r\n", Sunday), IsEmpty());
}

TEST(WorldHolidays, GarbageGivesNoEntry)
{
    struct Case {
        const char* what;
        // A std::string rather than a C string, so the control-character case keeps its embedded
        // NUL byte.
        std::string file;
        std::vector<HolidayEntry> entries; // on a Monday
    } cases[] = {
        {"prefix cut short", "<\n<M\n<Mo\n<Mo>\n", {}},
        {"prefix without text", "<Mo> \n<Mo>  \t\n", {}},
        {"weekday codes are case-sensitive", "<mo> A : B\n<MO> A : B\n<Xx> A : B\n", {}},
        {"the closing characters are not checked", "<Mo>xA : B\n", {E("A", "B")}},
        {"blank lines", "\n \r\n\t\nA : B", {E("A", "B")}},
        {"control characters", "A : B\0C\nD : E\x1b\nF : G\n"s, {E("F", "G")}},
        {"prefix ending inside a character", "<Mo\xc3\xa9xx A\n<Moé A : B\n", {}},
        {"an out of range weekday never matches", "<Mo> A : B\n", {}},
    };
    for (const Case& c : cases) {
        // Only the out-of-range case is parsed for weekday 9; all the others use Monday.
        const int day = std::string(c.what).starts_with("an out of range") ? 9 : Monday;
        EXPECT_EQ(ParseHolidayFile(c.file, day), c.entries) << c.what;
    }
}

TEST(WorldHolidays, LinesThatAreNotUtf8AreReadAsWindows1252)
{
    // "Curaçao" once in each encoding, in the same file.
    EXPECT_THAT(ParseHolidayFile("Cura\xe7" "ao : Flag Day\nCura\xc3\xa7" "ao : Day\n<Mo> \x80 : \x93x\x94\n", Monday),
                ElementsAre(E("Curaçao", "Flag Day"), E("Curaçao", "Day"), E("€", "“x”")));
}

TEST(WorldHolidays, LoadsTodaysFileFromTheProgramFolder)
{
    TempFolder program;
    std::filesystem::create_directories(program / "history/03");
    // The file path uses the two-digit month folder and the two-digit day name with .cw.
    WriteBytes(program / "history/03/07.cw", "Peru : Flag Day\n<Mo> Canada : Labour Day\nNo country\n");

    ClockReading tuesday{2006, 3, 7, 9, 0, 0, Tuesday};
    const TodayHolidays loaded = LoadTodayHolidays(program.Path(), tuesday);
    EXPECT_EQ(loaded.FilePath, program / "history/03/07.cw");
    EXPECT_EQ(loaded.Month, 3);
    EXPECT_EQ(loaded.Day, 7);
    EXPECT_THAT(loaded.Entries, ElementsAre(E("Peru", "Flag Day"), E("", "No country")));

    ClockReading monday = tuesday;
    monday.DayOfWeek = Monday;
    // On Monday the <Mo> line counts as well, giving 3 entries instead of 2.
    EXPECT_EQ(LoadTodayHolidays(program.Path(), monday).Count(), 3);
}

TEST(WorldHolidays, AMissingFileOrFolderGivesNoEntries)
{
    TempFolder program;
    const ClockReading day{2006, 12, 25, 9, 0, 0, Monday};
    EXPECT_EQ(LoadTodayHolidays(program.Path(), day).Count(), 0) << "no history folder";

    // A folder at the file's path must give no entries rather than an error.
    std::filesystem::create_directories(program / "history/12/25.cw"); // a folder where the file should be
    EXPECT_EQ(LoadTodayHolidays(program.Path(), day).Count(), 0) << "a folder";
}

TEST(WorldHolidays, AFileWithoutReadPermissionGivesNoEntries)
{
    TempFolder program;
    std::filesystem::create_directories(program / "history/12");
    const std::string path = program / "history/12/24.cw";
    WriteBytes(path, "A : B\n");
    // perms::none removes all access; if the process can still open the file, as root can, the
    // test skips instead of failing.
    std::filesystem::permissions(path, std::filesystem::perms::none);
    const ClockReading eve{2006, 12, 24, 9, 0, 0, Sunday};
    if (std::ifstream(path))
        GTEST_SKIP() << "running as root: a file without read permission still reads";
    EXPECT_EQ(LoadTodayHolidays(program.Path(), eve).Count(), 0) << "no read permission";
}

} // namespace
