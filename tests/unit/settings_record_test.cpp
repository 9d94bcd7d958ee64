/*
 * Tests the fixed 106-byte settings record: 23 four-byte signed little-endian integers at offsets
 * 0..91, then 14 one-byte flags at offsets 92..105. EncodeSettingsRecord and DecodeSettingsRecord
 * must round-trip, and Decode returns how many whole fields it read (37 for a full record). Decode
 * leaves fields past short input untouched and ignores trailing bytes. A nonzero flag byte keeps
 * its exact stored value when re-encoded, unless that flag is changed.
 */
#include "settings/app_settings.h"
#include "settings/settings_record.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

// Every integer field set to its place in the file (1..23), so that a field
// written at the wrong offset shows up as the wrong number.
AppSettings NumberedSettings()
{
    AppSettings s;
    s.DblClickAction = 1;
    s.MainLeft = 2;
    s.MainTop = 3;
    s.BirthdayCheckMonth = 4;
    s.BirthdayCheckDay = 5;
    s.LastCheckHour = 6;
    s.LastCheckMinute = 7;
    s.MonthYearColor = 8;
    s.DaysOfWeekColor = 9;
    s.DaysOfMonthColor = 10;
    s.TodayColor = 11;
    s.CalendarFontSize = 12;
    s.ColorScheme = 13;
    s.BeginColor = 14;
    s.EndColor = 15;
    s.FontColor = 16;
    s.TalkFrom = 17;
    s.TalkTo = 18;
    s.WallpaperHours = 19;
    s.WallpaperMinutes = 20;
    s.WallpaperSeconds = 21;
    s.WallpaperIndex = 22;
    s.WallpaperStyle = 23;
    // Flags alternate, starting with true at offset 92.
    s.ShowCalendar = true;
    s.CalendarStayOnTop = false;
    s.ShowYear = true;
    s.ShowMonth = false;
    s.ShowDaysOfWeek = true;
    s.CalendarBold = false;
    s.CalendarItalic = true;
    s.UseAnimation = false;
    s.DontAskAtClosing = true;
    s.ShowHistory = false;
    s.UseHotKeys = true;
    s.Talk = false;
    s.TalkAtTime = true;
    s.WallpaperChangerOn = false;
    return s;
}

// Builds the value from the highest offset down, so bytes[offset] ends as the low byte; for
// example, bytes 78 56 34 12 give 0x12345678.
std::uint32_t IntAt(const std::string& bytes, std::size_t offset)
{
    std::uint32_t value = 0;
    for (int k = 3; k >= 0; --k)
        value = (value << 8) | static_cast<unsigned char>(bytes[offset + k]);
    return value;
}

TEST(SettingsRecord, FieldsLieInTableOrder)
{
    const std::string bytes = EncodeSettingsRecord(NumberedSettings());

    // 23 integers of 4 bytes make 92 bytes, and 14 flag bytes bring the total to 106.
    ASSERT_EQ(bytes.size(), 106u);
    for (std::uint32_t field = 0; field < 23; ++field)
        EXPECT_EQ(IntAt(bytes, field * 4), field + 1) << "integer at offset " << field * 4;
    // NumberedSettings set the even-numbered flags true, so offsets 92, 94, ... 104 hold 1 and the
    // odd ones hold 0.
    for (int flag = 0; flag < 14; ++flag)
        EXPECT_EQ(bytes[92 + flag], flag % 2 == 0 ? 1 : 0) << "flag at offset " << 92 + flag;
}

TEST(SettingsRecord, IntegersAreSignedLittleEndian)
{
    AppSettings s;
    s.MainLeft = 0x12345678;
    s.WallpaperIndex = -1;
    s.MainTop = -2;
    const std::string bytes = EncodeSettingsRecord(s);

    EXPECT_EQ(bytes.substr(4, 4), std::string("\x78\x56\x34\x12", 4));
    // WallpaperIndex is the 22nd integer, at offset 21 * 4 = 84, and MainTop is the 3rd, at offset
    // 8; -1 and -2 show up as two's complement bytes.
    EXPECT_EQ(bytes.substr(84, 4), std::string("\xFF\xFF\xFF\xFF", 4));
    EXPECT_EQ(bytes.substr(8, 4), std::string("\xFE\xFF\xFF\xFF", 4));

    AppSettings back;
    DecodeSettingsRecord(bytes, back);
    EXPECT_EQ(back.MainLeft, 0x12345678);
    EXPECT_EQ(back.WallpaperIndex, -1);
    EXPECT_EQ(back.MainTop, -2);
}

TEST(SettingsRecord, AnyRecordOfZeroOneFlagsRoundTripsByteForByte)
{
    // Arbitrary integers, extreme values included, and 0/1 flags.
    std::string bytes;
    // A linear congruential generator with a fixed seed fills the 92 integer bytes, taking the top
    // byte of each new seed, so every run sees the same bytes.
    std::uint32_t seed = 0x9E3779B9;
    for (int i = 0; i < 23 * 4; ++i) {
        seed = seed * 1664525u + 1013904223u;
        bytes.push_back(static_cast<char>(seed >> 24));
    }
    // Offsets 0 and 4 are forced to the smallest and largest int, so the extremes are covered
    // whatever the generator gives.
    bytes.replace(0, 4, "\x00\x00\x00\x80", 4); // INT_MIN
    bytes.replace(4, 4, "\xFF\xFF\xFF\x7F", 4); // INT_MAX
    // (i * 7) % 3 == 0 holds for i = 0, 3, 6, 9, 12, so those flags are 1 and the rest 0; only 0
    // and 1 appear, which must re-encode byte for byte.
    for (int i = 0; i < 14; ++i)
        bytes.push_back(static_cast<char>((i * 7) % 3 == 0 ? 1 : 0));

    AppSettings s;
    // 37 is 23 integers plus 14 flags.
    ASSERT_EQ(DecodeSettingsRecord(bytes, s), 37);
    EXPECT_EQ(EncodeSettingsRecord(s), bytes);
}

TEST(SettingsRecord, ShortDataKeepsOnlyCompleteFields)
{
    AppSettings before = NumberedSettings();
    AppSettings s;
    // The -5 and false presets show which fields Decode wrote: CalendarFontSize is the 12th
    // integer and gets overwritten, ColorScheme is the 13th and must keep -5, and ShowCalendar
    // lies far past the cut.
    s.CalendarFontSize = -5;
    s.ColorScheme = -5;
    s.ShowCalendar = false;

    // 50 bytes: integers 1..12 whole, the 13th (offset 48) cut after 2 bytes.
    const int complete = DecodeSettingsRecord(EncodeSettingsRecord(before).substr(0, 50), s);

    // The 48 bytes of integers 1..12 are whole; the 2 leftover bytes do not count as a field.
    EXPECT_EQ(complete, 12);
    EXPECT_EQ(s.DblClickAction, 1);
    EXPECT_EQ(s.CalendarFontSize, 12);
    EXPECT_EQ(s.ColorScheme, -5) << "a cut-off field is not half-read";
    EXPECT_FALSE(s.ShowCalendar);
}

TEST(SettingsRecord, FlagsOtherThanZeroReadAsSetAndAreWrittenBackByteForByte)
{
    std::string bytes = EncodeSettingsRecord(AppSettings{});
    // Offset 92 is ShowCalendar, 93 is CalendarStayOnTop and 105 is WallpaperChangerOn; the values
    // 2 and 0xFF lie outside 0 and 1.
    bytes[92] = 2;
    bytes[93] = 1;
    bytes[105] = static_cast<char>(0xFF);
    AppSettings s;
    DecodeSettingsRecord(bytes, s);
    EXPECT_TRUE(s.ShowCalendar);
    EXPECT_TRUE(s.CalendarStayOnTop);
    EXPECT_TRUE(s.WallpaperChangerOn);
    EXPECT_FALSE(s.ShowYear);
    EXPECT_EQ(EncodeSettingsRecord(s), bytes) << "a stored 2 comes back as 2";

    // A flag the user turns off is written as 0; one set anew as 1.
    s.ShowCalendar = false;
    s.ShowYear = true;
    const std::string changed = EncodeSettingsRecord(s);
    EXPECT_EQ(changed[92], 0);
    EXPECT_EQ(changed[94], 1);
    // WallpaperChangerOn was left alone, so it keeps its stored 0xFF even though other flags were
    // rewritten.
    EXPECT_EQ(static_cast<unsigned char>(changed[105]), 0xFF);
}

TEST(SettingsRecord, BytesAfterTheRecordAreIgnored)
{
    const AppSettings original = NumberedSettings();
    AppSettings s;
    // Five trailing bytes still give 37 fields and equal settings, so Decode must stop after the
    // 106th byte.
    EXPECT_EQ(DecodeSettingsRecord(EncodeSettingsRecord(original) + "extra", s), 37);
    EXPECT_EQ(s, original);
}

} // namespace
