/*
 * Checks the shipped language files and the built-in English table. Every .cw file in the
 * data/language folder must hold exactly 240 lines, each ended by CR LF and made of valid UTF-8.
 * The entries that are joined into longer texts must not be empty, and English.cw must equal the
 * built-in table entry by entry. The built-in table is pinned at fixed entry numbers, and its
 * empty entries must be exactly the listed unused ones. Files are read as raw bytes, so line ends
 * and encoding are checked as they are stored.
 */
#include "settings/english_texts.h"
#include "settings/language_file.h"
#include "settings/language_table.h"
#include "settings/text_decoding.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

fs::path ShippedLanguageFolder()
{
    // Built from __FILE__, so the folder is found from where this source sat at compile time, not
    // from the working directory: two levels up from tests/unit, then data/language.
    return fs::path(__FILE__).parent_path() / ".." / ".." / "data" / "language";
}

std::string ReadAll(const fs::path& path)
{
    // Binary mode keeps every CR byte; a text-mode read could turn CR LF into LF on some platforms
    // and hide a wrong line end.
    std::ifstream in(path, std::ios::binary);
    // Reads up to end of stream; a file that cannot be opened yields an empty string.
    return std::string(std::istreambuf_iterator<char>(in), {});
}

std::vector<fs::path> ShippedFiles()
{
    std::vector<fs::path> files;
    // directory_iterator gives no fixed order, which is why every failure message names its file;
    // the extension match is exact and case-sensitive.
    for (const auto& entry : fs::directory_iterator(ShippedLanguageFolder()))
        if (entry.is_regular_file() && entry.path().extension() == ".cw")
            files.push_back(entry.path());
    return files;
}

// Lines cut at CR LF only: a shipped file uses no other line end.
std::vector<std::string> CrLfLines(const std::string& bytes)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    // Each CR LF ends one line and start skips both bytes: "a\r\nb\r\n" gives "a" and "b", and
    // start ends at 6, the size.
    for (std::size_t end; (end = bytes.find("\r\n", start)) != std::string::npos; start = end + 2)
        lines.push_back(bytes.substr(start, end - start));
    // Bytes after the last CR LF become one more line, tagged so the failure message shows them; a
    // lone CR or LF stays inside its line.
    if (start < bytes.size())
        lines.push_back(bytes.substr(start) + " <no line end>");
    return lines;
}

// Entries that are joined into longer texts: an empty one leaves a hole.
std::vector<int> FormatPieceEntries()
{
    // Together with the 31 entries 16..46 this makes 46 checked entries.
    std::vector<int> entries = {0, 8, 9, 73, 74, 75, 77, 78, 79, 81, 134, 157, 212, 213, 218};
    for (int e = 16; e <= 46; ++e) // month names in both forms, weekday names
        entries.push_back(e);
    return entries;
}

TEST(ShippedLanguageFiles, EachHasExactly240CrLfLinesOfUtf8)
{
    const std::vector<fs::path> files = ShippedFiles();
    // Asserted so that a wrong or empty folder fails instead of passing with no files checked.
    ASSERT_FALSE(files.empty()) << ShippedLanguageFolder();
    for (const fs::path& file : files) {
        const std::string bytes = ReadAll(file);
        // Needed besides the count: CrLfLines also counts an unterminated tail as a line, so 240
        // lines alone would not prove the last one ends in CR LF.
        EXPECT_TRUE(bytes.ends_with("\r\n")) << file;
        const std::vector<std::string> lines = CrLfLines(bytes);
        EXPECT_EQ(lines.size(), 240u) << file;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            // A lone CR or LF inside an entry would have been left in its line by CrLfLines.
            EXPECT_EQ(lines[i].find_first_of("\r\n"), std::string::npos)
                << file << " entry " << i << " holds a stray line break";
            EXPECT_TRUE(IsValidUtf8(lines[i])) << file << " entry " << i;
        }
    }
}

TEST(ShippedLanguageFiles, FormatPiecesAreNotEmpty)
{
    for (const fs::path& file : ShippedFiles()) {
        const LanguageTable table = ParseLanguageText(ReadAll(file));
        for (const int entry : FormatPieceEntries())
            EXPECT_NE(table.Entry(entry), "") << file << " entry " << entry;
    }
}

TEST(ShippedLanguageFiles, EnglishFileMatchesTheBuiltInTexts)
{
    // ReadAll gives "" for a missing file, so this assert stops the test before comparing a table
    // parsed from nothing.
    const std::string bytes = ReadAll(ShippedLanguageFolder() / "English.cw");
    ASSERT_FALSE(bytes.empty());
    const LanguageTable file = ParseLanguageText(bytes);
    const LanguageTable builtIn = LanguageTable::BuiltInEnglish();
    for (int entry = 0; entry < LanguageEntryCount; ++entry)
        EXPECT_EQ(file.Entry(entry), builtIn.Entry(entry)) << "entry " << entry;
}

// A text slipped in or lost between two of these fixed points moves every later entry, for example
// a missing month name shifts entry 28 and everything after it.
TEST(BuiltInEnglish, TextsSitAtTheirEntryNumbers)
{
    // Fixed points through the table: a text slipped in or lost between two of
    // them moves every later entry.
    struct Case {
        int Entry;
        const char* Text;
    };
    const Case cases[] = {
        {0, "Ok"},           {13, "Time (hh:mm)"},        {16, "JANUARY"},
        {27, "DECEMBER"},    {28, "January"},             {39, "December"},
        {40, "Su"},          {46, "Sa"},                  {48, "None"},
        {55, "Siren"},       {56, "Birthday"},            {58, "Image"},
        {64, "Cat"},         {65, "Browse..."},           {86, "Show Items"},
        {100, "Exit"},       {101, "Add Remind Item"},    {114, "Image preview"},
        {121, "There are no items in your list"},          {124, "Delete"},
        {132, "Don't show in future"},                     {133, "About Chimewell"},
        {137, "Groups"},     {157, "Styles"},             {168, "Changed"},
        {180, "Name"},       {197, "ShutDown Computer"},  {203, "LogOFF"},
        {209, "to ShutDown the computer!"},                {213, "The World Holidays Today"},
        {219, "Passed Reminders"},                         {224, "List of Wallpapers"},
        {231, "Stretch"},    {234, "Set this Wallpaper to Desktop"},
        {235, "Today"},
    };
    const LanguageTable table = LanguageTable::BuiltInEnglish();
    for (const Case& c : cases)
        EXPECT_EQ(table.Entry(c.Entry), c.Text) << "entry " << c.Entry;
}

TEST(BuiltInEnglish, OnlyUnusedEntriesAreEmpty)
{
    std::vector<int> empty;
    // Reads the raw EnglishTexts array rather than a parsed table; indices are visited in
    // ascending order.
    for (int entry = 0; entry < LanguageEntryCount; ++entry)
        if (EnglishTexts[entry].empty())
            empty.push_back(entry);
    // Eleven single entries plus the eight entries 188..195, nineteen in all.
    std::vector<int> unused = {66, 67, 68, 71, 72, 76, 123, 135, 136, 238, 239};
    for (int e = 188; e <= 195; ++e)
        unused.push_back(e);
    // Sorted because 188..195 were appended after 238 and 239; the two vectors are equal only when
    // they hold the same ascending set.
    std::sort(unused.begin(), unused.end());
    EXPECT_EQ(empty, unused);
}

} // namespace
