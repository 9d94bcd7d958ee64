/*
 * Checks the two settings files: a fixed-size binary record for numbers and flags, and a strings
 * file whose three lines hold the language, the font name and the birthday sound. SaveSettings
 * writes both into a folder. LoadSettings reads them into an AppSettings, takes whatever the
 * record lacks from a fallback, and gathers problems into one report. Each test works in a
 * temporary folder, usually saving first. It then cuts, lengthens or replaces a file with a
 * directory to force a read or write failure.
 */
#include "settings/app_settings.h"
#include "settings/settings_files.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

class SettingsFilesTest : public testing::Test {
protected:
    // Joins a file name onto the temporary folder.
    std::string Path(const std::string& name) const { return tmp_ / name; }
    void Write(const std::string& name, const std::string& bytes) const { WriteBytes(Path(name), bytes); }
    std::string Read(const std::string& name) const { return ReadBytes(Path(name)); }

    static const std::string& ProgramFolder()
    {
        static const std::string folder = "/opt/chimewell/";
        return folder;
    }

    // What start-up passes for fields a damaged file lacks: 14:35 now.
    static AppSettings Fallback() { return FirstStartSettings(ProgramFolder(), 14, 35); }

    TempFolder tmp_;
    // Binds to the path owned by tmp_, so tmp_ must be declared first, and the reference is valid
    // only while the fixture lives.
    const std::string& folder_ = tmp_.Path();
};

TEST_F(SettingsFilesTest, FirstStartRecordIs106BytesInTableOrder)
{
    ASSERT_FALSE(SaveSettings(Fallback(), folder_).Failed());

    const std::string bytes = Read(SettingsFileName);
    // First-start settings give a record of exactly 106 bytes.
    ASSERT_EQ(bytes.size(), 106u);
    struct Expect {
        std::size_t Offset;
        std::string Bytes;
        const char* Field;
    };
    // Only a selection of fields is checked, each at its byte offset. The flags from offset 92 on
    // take one byte each, and 92 + 8 + 6 = 106, so they end the record.
    const Expect cases[] = {
        {0, std::string("\x00\x00\x00\x00", 4), "DblClickAction 0"},
        {4, std::string("\x64\x00\x00\x00", 4), "MainLeft 100"},
        {8, std::string("\x46\x00\x00\x00", 4), "MainTop 70"},
        {12, std::string("\x64\x00\x00\x00", 4), "BirthdayCheckMonth 100"},
        {20, std::string("\x0E\x00\x00\x00", 4), "LastCheckHour 14"},
        {24, std::string("\x23\x00\x00\x00", 4), "LastCheckMinute 35"},
        {44, std::string("\x14\x00\x00\x00", 4), "CalendarFontSize 20"},
        {68, std::string("\x16\x00\x00\x00", 4), "TalkTo 22"},
        {76, std::string("\x01\x00\x00\x00", 4), "WallpaperMinutes 1"},
        {84, std::string("\xFF\xFF\xFF\xFF", 4), "WallpaperIndex -1"},
        {92, std::string("\x01\x00\x01\x01\x01\x00\x00\x01", 8),
         "ShowCalendar .. UseAnimation"},
        {100, std::string("\x00\x01\x01\x01\x01\x00", 6), "DontAskAtClosing .. WallpaperChangerOn"},
    };
    for (const Expect& e : cases)
        EXPECT_EQ(bytes.substr(e.Offset, e.Bytes.size()), e.Bytes) << e.Field;

    // Lines end with CR LF, in the order language, font and sound. The sound is the program folder
    // plus sound/Applause.wav.
    EXPECT_EQ(Read(SettingsStringsFileName), "English\r\nArial\r\n/opt/chimewell/sound/Applause.wav\r\n");
}

TEST_F(SettingsFilesTest, SaveAndLoadRoundTripByteForByte)
{
    AppSettings original = Fallback();
    original.DblClickAction = 14;
    original.MainLeft = -1200;
    original.MainTop = 2400;
    original.BirthdayCheckMonth = 3;
    original.BirthdayCheckDay = 31;
    original.MonthYearColor = 99; // out of palette: still stored as it is
    original.WallpaperIndex = -1;
    original.CalendarItalic = true;
    original.WallpaperChangerOn = true;
    // Non-ASCII text, an empty font name and a tab inside the path must all come back unchanged.
    original.LanguageName = "Deutsch (Österreich)";
    original.CalendarFontName = "";
    original.BirthdaySound = "/home/u/Music/ring\tbell.mp3";
    ASSERT_FALSE(SaveSettings(original, folder_).Failed());
    const std::string record = Read(SettingsFileName);
    const std::string strings = Read(SettingsStringsFileName);

    AppSettings loaded;
    // The fallback is empty, so every matching field must come from the files.
    const SettingsFileResult result = LoadSettings(loaded, folder_, AppSettings{});
    EXPECT_FALSE(result.Failed()) << result.Report;
    EXPECT_EQ(loaded, original);

    // Saving the loaded settings again must reproduce both files byte for byte.
    ASSERT_FALSE(SaveSettings(loaded, folder_).Failed());
    EXPECT_EQ(Read(SettingsFileName), record);
    EXPECT_EQ(Read(SettingsStringsFileName), strings);
}

TEST_F(SettingsFilesTest, ShortRecordKeepsWholeFieldsAndReportsOnce)
{
    AppSettings stored = Fallback();
    stored.MainLeft = 640;             // offset 4
    stored.CalendarFontSize = 12;      // offset 44, the last whole field of 50 bytes
    stored.ColorScheme = 4;            // offset 48, cut
    stored.WallpaperIndex = 7;         // offset 84, missing
    stored.BirthdayCheckMonth = 2;
    stored.ShowCalendar = false;
    ASSERT_FALSE(SaveSettings(stored, folder_).Failed());
    // Cutting to 50 bytes keeps every whole field up to the one at 44..47 and only two bytes of
    // the field at 48.
    Write(SettingsFileName, Read(SettingsFileName).substr(0, 50));

    AppSettings loaded;
    // The fallback supplies the fields from offset 48 on, so ColorScheme takes its default of 1
    // and the wallpaper fields take their first-start values.
    const SettingsFileResult result = LoadSettings(loaded, folder_, Fallback());

    EXPECT_TRUE(result.Failed());
    EXPECT_NE(result.Report.find("50 of 106"), std::string::npos) << result.Report;
    // All problems of one load go into a single line.
    EXPECT_EQ(result.Report.find('\n'), std::string::npos) << "one report: " << result.Report;
    EXPECT_EQ(loaded.MainLeft, 640);
    EXPECT_EQ(loaded.CalendarFontSize, 12);
    EXPECT_EQ(loaded.BirthdayCheckMonth, 2);
    EXPECT_EQ(loaded.ColorScheme, 1) << "default";
    EXPECT_EQ(loaded.WallpaperIndex, -1) << "first-start value";
    EXPECT_EQ(loaded.WallpaperMinutes, 1) << "first-start value";
    EXPECT_TRUE(loaded.ShowCalendar) << "default";
    EXPECT_EQ(loaded.LanguageName, "English") << "Str.cw still loads";
}

TEST_F(SettingsFilesTest, LongRecordIsReportedAndKeptWholeBeforeItsFirstRewrite)
{
    AppSettings stored = Fallback();
    stored.MainLeft = 640;
    ASSERT_FALSE(SaveSettings(stored, folder_).Failed());
    // The 31 extra bytes make the file 137 bytes long.
    const std::string original = Read(SettingsFileName) + "more bytes from a later version";
    Write(SettingsFileName, original);

    AppSettings loaded;
    const SettingsFileResult result = LoadSettings(loaded, folder_, Fallback());
    EXPECT_NE(result.Report.find("longer than 106 bytes (137 bytes)"), std::string::npos) << result.Report;
    EXPECT_NE(result.Report.find(".bak copy"), std::string::npos) << result.Report;
    EXPECT_EQ(loaded.MainLeft, 640);

    // The first save after such a load keeps the long file as Settings.cw.bak and writes a
    // 106-byte record.
    ASSERT_FALSE(SaveSettings(loaded, folder_).Failed());
    EXPECT_EQ(Read("Settings.cw.bak"), original);
    EXPECT_EQ(Read(SettingsFileName).size(), 106u);
    // A second save must not make another backup, and afterwards the record loads without a
    // problem.
    ASSERT_FALSE(SaveSettings(loaded, folder_).Failed());
    EXPECT_FALSE(std::filesystem::exists(Path("Settings.cw.1.bak"))) << "kept once";
    EXPECT_FALSE(LoadSettings(loaded, folder_, Fallback()).Failed());
}

TEST_F(SettingsFilesTest, UnreadableRecordGivesTheFallbackAndAReport)
{
    // A directory where the record should be makes reading it fail.
    std::filesystem::create_directory(Path(SettingsFileName)); // read fails, even as root
    Write(SettingsStringsFileName, "German\r\nArial\r\n\r\n");

    AppSettings loaded;
    // This value, set before the load, shows that the fallback replaces the whole record.
    loaded.MainLeft = 5;
    const SettingsFileResult result = LoadSettings(loaded, folder_, Fallback());

    EXPECT_TRUE(result.Failed());
    EXPECT_NE(result.Report.find(Path(SettingsFileName)), std::string::npos) << result.Report;
    // Only the strings file fields differ from the fallback. Its empty third line gives an empty
    // birthday sound.
    AppSettings expected = Fallback();
    expected.LanguageName = "German";
    expected.BirthdaySound = "";
    EXPECT_EQ(loaded, expected);
}

TEST_F(SettingsFilesTest, StringsFileLinesFillInOrderAndMissingLinesAreEmpty)
{
    ASSERT_FALSE(SaveSettings(Fallback(), folder_).Failed());
    struct Case {
        const char* Name;
        std::string Bytes;
        const char* Language;
        const char* Font;
        const char* Sound;
    };
    // Each case starts from the fallback, so the empty expectations show that missing lines
    // overwrite fields with empty text instead of leaving them as they were.
    const Case cases[] = {
        {"one line", "German\r\n", "German", "", ""},
        {"one line, no line end", "German", "German", "", ""},
        {"empty file", "", "", "", ""},
        {"LF line ends", "French\nTahoma\n/s.wav\n", "French", "Tahoma", "/s.wav"},
        {"extra lines ignored", "a\r\nb\r\nc\r\nd\r\n", "a", "b", "c"},
        {"empty middle line", "Dutch\r\n\r\n/x.wav\r\n", "Dutch", "", "/x.wav"},
    };
    for (const Case& c : cases) {
        Write(SettingsStringsFileName, c.Bytes);
        AppSettings loaded = Fallback();
        const SettingsFileResult result = LoadSettings(loaded, folder_, Fallback());
        // None of these file shapes counts as a failure.
        EXPECT_FALSE(result.Failed()) << c.Name << ": " << result.Report;
        EXPECT_EQ(loaded.LanguageName, c.Language) << c.Name;
        EXPECT_EQ(loaded.CalendarFontName, c.Font) << c.Name;
        EXPECT_EQ(loaded.BirthdaySound, c.Sound) << c.Name;
    }
}

TEST_F(SettingsFilesTest, MissingStringsFileReadsAsEmptyWithoutReport)
{
    ASSERT_FALSE(SaveSettings(Fallback(), folder_).Failed());
    std::filesystem::remove(Path(SettingsStringsFileName));

    // Without the strings file, the three text fields read empty, while record fields such as
    // MainLeft still load.
    AppSettings loaded;
    const SettingsFileResult result = LoadSettings(loaded, folder_, Fallback());

    EXPECT_FALSE(result.Failed()) << result.Report;
    EXPECT_EQ(loaded.LanguageName, "");
    EXPECT_EQ(loaded.CalendarFontName, "");
    EXPECT_EQ(loaded.BirthdaySound, "");
    EXPECT_EQ(loaded.MainLeft, 100);
}

TEST_F(SettingsFilesTest, UnreadableStringsFileIsReported)
{
    ASSERT_FALSE(SaveSettings(Fallback(), folder_).Failed());
    std::filesystem::remove(Path(SettingsStringsFileName));
    // A directory in place of the strings file makes it unreadable, unlike a missing file, and the
    // report names its path.
    std::filesystem::create_directory(Path(SettingsStringsFileName));

    AppSettings loaded;
    const SettingsFileResult result = LoadSettings(loaded, folder_, Fallback());

    EXPECT_NE(result.Report.find(Path(SettingsStringsFileName)), std::string::npos)
        << result.Report;
    EXPECT_EQ(loaded.LanguageName, "");
}

TEST_F(SettingsFilesTest, FailedWriteIsReportedAndTheOtherFileStillWritten)
{
    AppSettings first = Fallback();
    ASSERT_FALSE(SaveSettings(first, folder_).Failed());
    const std::string before = Read(SettingsFileName);
    // A folder where the strings file belongs makes that one write fail.
    std::filesystem::remove(Path(SettingsStringsFileName));
    std::filesystem::create_directory(Path(SettingsStringsFileName));
    // The subfolder keeps that directory non-empty.
    std::filesystem::create_directory(Path(SettingsStringsFileName) + "/keep");

    AppSettings second = first;
    second.MainLeft = 321;
    // MainLeft differs from the saved record, so the record file changes only if it is written.
    const SettingsFileResult result = SaveSettings(second, folder_);

    EXPECT_TRUE(result.Failed());
    EXPECT_NE(result.Report.find(Path(SettingsStringsFileName)), std::string::npos)
        << result.Report;
    EXPECT_NE(Read(SettingsFileName), before) << "the other file is still written";

    // Saving into a folder that does not exist fails and does not create the folder.
    const SettingsFileResult missingFolder = SaveSettings(first, folder_ + "missing/");
    EXPECT_TRUE(missingFolder.Failed());
    EXPECT_FALSE(std::filesystem::exists(folder_ + "missing"));
}

} // namespace
