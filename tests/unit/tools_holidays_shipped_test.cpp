/*
 * Checks the holiday files shipped in the source tree's data folder. The first test visits every
 * date of a leap year, finds each file through HolidayFilePath and parses it once for each weekday
 * with ParseHolidayFile. It requires that no entry has an empty country or holiday and that every
 * line counts as an entry. The second test runs the Node generator script into a temporary folder
 * and compares what it writes byte for byte with the committed files. It skips when node or the
 * date-holidays package is missing.
 */
#include "temp_folder.h"
#include "tools/world_holidays.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>

namespace {

namespace fs = std::filesystem;

// Fixed at compile time from __FILE__, so the source tree has to stay at that path while the tests
// run.
const fs::path SourceFolder = fs::path(__FILE__).parent_path() / ".." / "..";

// Every regular file under folder by its path relative to it, with its bytes.
std::map<std::string, std::string> FilesUnder(const fs::path& folder)
{
    std::map<std::string, std::string> files;
    // The walk throws if folder does not exist; generic_string gives forward-slash keys, so names
    // from the two trees compare equal.
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file())
            files[fs::relative(entry.path(), folder).generic_string()] = ReadBytes(entry.path().string());
    return files;
}

// The shipped folder is the program folder's "history/".
TEST(HolidaysShipped, EveryDayOfTheYearHasAFileThatReads)
{
    const std::string programFolder = (SourceFolder / "data").string() + "/";
    // February has 29 days, so the leap-day file is required as well and the total comes to 366.
    constexpr int DaysInMonth[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    int days = 0, daysWithEntries = 0;
    for (int month = 1; month <= 12; ++month) {
        for (int day = 1; day <= DaysInMonth[month - 1]; ++day) {
            const std::string path = HolidayFilePath(programFolder, month, day);
            ASSERT_TRUE(fs::is_regular_file(path)) << path;
            const std::string bytes = ReadBytes(path);
            bool any = false;
            for (int weekday = 1; weekday <= 7; ++weekday) {
                const auto entries = ParseHolidayFile(bytes, weekday);
                any = any || !entries.empty();
                for (const HolidayEntry& e : entries) {
                    EXPECT_FALSE(e.Country.empty()) << path << ": " << e.Holiday;
                    EXPECT_FALSE(e.Holiday.empty()) << path << ": " << e.Country;
                }
            }
            // Every line is an entry on some weekday: nothing in a shipped
            // file is dropped as garbage.
            int lines = 0;
            for (char c : bytes)
                lines += c == '\n';
            int counted = 0;
            for (int weekday = 1; weekday <= 7; ++weekday)
                counted += static_cast<int>(ParseHolidayFile(bytes, weekday).size());
            const int unconditional = static_cast<int>(ParseHolidayFile(bytes, 0).size());
            // An unconditional line shows up in all seven weekday parses and a weekday line in
            // exactly one, so subtracting six copies of the unconditional count leaves each line
            // once. Example: 3 plain and 2 weekday lines give 7·3 + 2 = 23, minus 6·3 = 18, which
            // matches the 5 newlines.
            EXPECT_EQ(counted - 6 * unconditional, lines) << path;
            ++days;
            daysWithEntries += any;
        }
    }
    EXPECT_EQ(days, 366);
    // Most dates must carry at least one entry, but a few empty days are allowed.
    EXPECT_GT(daysWithEntries, 300);
}

TEST(HolidaysShipped, TheGeneratorWritesWhatIsCommitted)
{
    const fs::path scripts = SourceFolder / "scripts";
    if (!fs::exists(scripts / "holidays/node_modules/date-holidays/package.json")
        || std::system("command -v node >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "the date-holidays package is not installed (scripts/install-deps.sh --with-tests "
                        "installs nodejs and runs npm ci in scripts/holidays)";

    TempFolder out;
    // Both paths are wrapped in single quotes for the shell; output and errors go to a log file,
    // which is printed if the script fails.
    const std::string command = "node '" + (scripts / "holidays/make-holidays.mjs").string() + "' '"
        + out.Path() + "history' >'" + out.Path() + "log' 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0) << ReadBytes(out / "log");

    const auto made = FilesUnder(out / "history");
    const auto committed = FilesUnder(SourceFolder / "data" / "history");
    // Equal counts, with every committed name also found among the made files, mean the generator
    // writes no extra files either.
    ASSERT_EQ(made.size(), committed.size());
    for (const auto& [name, bytes] : committed) {
        const auto found = made.find(name);
        ASSERT_NE(found, made.end()) << name << " is not made by the generator";
        EXPECT_EQ(found->second, bytes) << name << " differs: run scripts/make-holidays.sh";
    }
}

} // namespace
