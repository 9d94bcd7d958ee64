/*
 * Checks how a language file becomes a table of 240 entries. Lines are split on any line end,
 * extra lines are dropped, missing lines stay empty, and a byte order mark is removed. Each line
 * is decoded as UTF-8 if it is valid, and as Windows-1252 otherwise. The fixture makes a language
 * folder inside a temporary program folder so that LoadLanguageFile can be tried on real files. A
 * name that finds no regular file keeps the built-in English table and gives no report.
 */
#include "settings/language_file.h"
#include "settings/text_decoding.h"

#include "temp_folder.h"

#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

// n lines "text0", "text1", ... each followed by lineEnd.
std::string NumberedLines(int n, const std::string& lineEnd)
{
    std::string bytes;
    for (int i = 0; i < n; ++i)
        bytes += "text" + std::to_string(i) + lineEnd;
    return bytes;
}

TEST(ParseLanguageText, ExactlyTwoHundredFortyLinesFillEveryEntry)
{
    const LanguageTable table = ParseLanguageText(NumberedLines(240, "\r\n"));
    EXPECT_EQ(table.Entry(0), "text0");
    EXPECT_EQ(table.Entry(239), "text239");
}

TEST(ParseLanguageText, LinesAfterTheLastEntryAreIgnored)
{
    const LanguageTable table = ParseLanguageText(NumberedLines(300, "\r\n"));
    EXPECT_EQ(table.Entry(239), "text239");
    // Equality with the table parsed from exactly 240 lines shows that lines past entry 239 change
    // nothing.
    EXPECT_EQ(table, ParseLanguageText(NumberedLines(240, "\r\n")));
}

TEST(ParseLanguageText, EveryLineEndReadsTheSame)
{
    const LanguageTable crlf = ParseLanguageText(NumberedLines(240, "\r\n"));
    EXPECT_EQ(ParseLanguageText(NumberedLines(240, "\n")), crlf);
    EXPECT_EQ(ParseLanguageText(NumberedLines(240, "\r")), crlf);
    std::string noFinalBreak = NumberedLines(240, "\r\n");
    // Dropping the last two bytes removes the final CRLF, so the last line ends at the end of the
    // text.
    noFinalBreak.resize(noFinalBreak.size() - 2);
    EXPECT_EQ(ParseLanguageText(noFinalBreak), crlf);
}

TEST(ParseLanguageText, ShortFileLeavesTheRestEmptyAndEmptyLinesCount)
{
    // The empty second line takes entry 1, so entries keep their line positions rather than
    // closing up.
    const LanguageTable table = ParseLanguageText("Ok\r\n\r\nAdd\r\n");
    EXPECT_EQ(table.Entry(0), "Ok");
    EXPECT_EQ(table.Entry(1), "");
    EXPECT_EQ(table.Entry(2), "Add");
    EXPECT_EQ(table.Entry(3), "");
    EXPECT_EQ(table.Entry(239), "");
}

TEST(ParseLanguageText, EachLineIsUtf8OrWindows1252)
{
    // Line 0 UTF-8, line 1 the same words in Windows-1252, line 2 UTF-8 again.
    const LanguageTable table =
        ParseLanguageText("Gr\xC3\xBC\xC3\x9F" "e\r\nGr\xFC\xDF" "e \x80\x93\x94\r\n\xE2\x82\xAC\r\n");
    EXPECT_EQ(table.Entry(0), "Gr\xC3\xBC\xC3\x9F" "e");
    EXPECT_EQ(table.Entry(1), "Gr\xC3\xBC\xC3\x9F" "e \xE2\x82\xAC\xE2\x80\x9C\xE2\x80\x9D");
    EXPECT_EQ(table.Entry(2), "\xE2\x82\xAC");
}

TEST(ParseLanguageText, ByteOrderMarkIsNotPartOfTheFirstEntry)
{
    EXPECT_EQ(ParseLanguageText("\xEF\xBB\xBFOk\r\nCancel\r\n").Entry(0), "Ok");
}

TEST(DecodeTextLine, Utf8IsRecognisedStrictly)
{
    struct Case {
        const char* Name;
        std::string Line;
        bool Utf8;
    };
    const Case cases[] = {
        {"ASCII", "Hello", true},
        {"two-byte", "\xC3\xA9", true},
        {"four-byte", "\xF0\x9F\x8E\x82", true},
        {"lone continuation", "\x80", false},
        {"cut sequence", "\xE2\x82", false},
        {"overlong slash", "\xC0\xAF", false},
        {"overlong three-byte", "\xE0\x80\xAF", false},
        {"surrogate", "\xED\xA0\x80", false},
        {"above U+10FFFF", "\xF4\x90\x80\x80", false},
        {"Latin-1 e acute", "caf\xE9", false},
    };
    // Overlong forms, surrogates, values above U+10FFFF, cut sequences and stray continuation
    // bytes all fail the check. A line that fails is read as Windows-1252 instead.
    for (const Case& c : cases)
        EXPECT_EQ(IsValidUtf8(c.Line), c.Utf8) << c.Name;

    // Undefined Windows-1252 bytes keep their number rather than vanish.
    EXPECT_EQ(DecodeTextLine("\x81\x8D"), "\xC2\x81\xC2\x8D");
    // The whole invalid line is converted, so its ASCII part passes through and only the high byte
    // becomes a multi-byte sequence.
    EXPECT_EQ(DecodeTextLine("caf\xE9"), "caf\xC3\xA9");
}

class LanguageFileTest : public testing::Test {
protected:
    void SetUp() override { std::filesystem::create_directory(program_ + "language"); }

    void WriteLanguage(const std::string& name, const std::string& bytes) const
    {
        std::ofstream(program_ + "language/" + name + ".cw", std::ios::binary) << bytes;
    }

    TempFolder tmp_;
    // This reference into tmp_ stays valid because tmp_ is declared first and lives as long as the
    // fixture. The concatenations below add no separator, so they expect this path to end with
    // one.
    const std::string& program_ = tmp_.Path();
};

TEST_F(LanguageFileTest, PresentFileIsLoaded)
{
    WriteLanguage("German", "Ok\r\nAbbrechen\r\n");

    const LanguageLoadResult result = LoadLanguageFile(program_, "German");

    EXPECT_TRUE(result.Found);
    EXPECT_EQ(result.Report, "");
    EXPECT_EQ(result.Table.Entry(1), "Abbrechen");
    EXPECT_EQ(result.Table.Entry(2), "") << "lines the file lacks stay empty";
}

TEST_F(LanguageFileTest, NoSuchFileKeepsTheBuiltInEnglish)
{
    std::filesystem::create_directory(program_ + "language/Folder.cw");
    WriteLanguage("German", "Ok\r\n");
    // These names cover a missing file, an empty name, a folder named like a language file, a case
    // mismatch, a path that leaves the folder and the dot entries. Each is reported as not found
    // and gives no error text.
    for (const char* name : {"Klingon", "", "Folder", "german", "../language/German", ".", ".."}) {
        const LanguageLoadResult result = LoadLanguageFile(program_, name);
        EXPECT_FALSE(result.Found) << "'" << name << "'";
        EXPECT_EQ(result.Report, "") << "'" << name << "'";
        EXPECT_EQ(result.Table, LanguageTable::BuiltInEnglish()) << "'" << name << "'";
    }
}

} // namespace
