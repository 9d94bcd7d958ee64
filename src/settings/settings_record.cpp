/*
 * Converts AppSettings to and from the fixed "Settings.cw" record. Two tables of member pointers
 * fix the field order: 23 integers, each stored as four little-endian bytes at offset index × 4,
 * then 14 flag bytes from byte 92. Encoding walks both tables in order. Decoding walks them in the
 * same order and stops at the first field the data does not hold completely.
 */
#include "settings/settings_record.h"

#include <array>
#include <cstdint>

namespace {

// File order of the fields; the offsets follow from it.
constexpr std::array<int AppSettings::*, SettingsIntFieldCount> IntFields = {
    &AppSettings::DblClickAction,   &AppSettings::MainLeft,
    &AppSettings::MainTop,          &AppSettings::BirthdayCheckMonth,
    &AppSettings::BirthdayCheckDay, &AppSettings::LastCheckHour,
    &AppSettings::LastCheckMinute,  &AppSettings::MonthYearColor,
    &AppSettings::DaysOfWeekColor,  &AppSettings::DaysOfMonthColor,
    &AppSettings::TodayColor,       &AppSettings::CalendarFontSize,
    &AppSettings::ColorScheme,      &AppSettings::BeginColor,
    &AppSettings::EndColor,         &AppSettings::FontColor,
    &AppSettings::TalkFrom,         &AppSettings::TalkTo,
    &AppSettings::WallpaperHours,   &AppSettings::WallpaperMinutes,
    &AppSettings::WallpaperSeconds, &AppSettings::WallpaperIndex,
    &AppSettings::WallpaperStyle,
};

constexpr std::array<bool AppSettings::*, SettingsFlagFieldCount> FlagFields = {
    &AppSettings::ShowCalendar,     &AppSettings::CalendarStayOnTop,
    &AppSettings::ShowYear,         &AppSettings::ShowMonth,
    &AppSettings::ShowDaysOfWeek,   &AppSettings::CalendarBold,
    &AppSettings::CalendarItalic,   &AppSettings::UseAnimation,
    &AppSettings::DontAskAtClosing, &AppSettings::ShowHistory,
    &AppSettings::UseHotKeys,       &AppSettings::Talk,
    &AppSettings::TalkAtTime,       &AppSettings::WallpaperChangerOn,
};

constexpr std::size_t FlagsOffset = SettingsIntFieldCount * 4;

} // namespace

std::string EncodeSettingsRecord(const AppSettings& settings)
{
    std::string bytes;
    bytes.reserve(SettingsRecordSize);
    for (const auto field : IntFields) {
        // The value is cast to unsigned so the shifts see its two's-complement bits; for example,
        // -1 gives the bytes FF FF FF FF.
        const auto value = static_cast<std::uint32_t>(settings.*field);
        for (int shift = 0; shift < 32; shift += 8)
            bytes.push_back(static_cast<char>((value >> shift) & 0xFF));
    }
    for (std::size_t j = 0; j < FlagFields.size(); ++j) {
        const unsigned char stored = settings.StoredFlagBytes[j];
        // A set flag writes its stored byte when that is above 1, and 1 otherwise; a clear flag
        // always writes 0. For example, a flag read as 7 is written back as 7 while it stays set,
        // and as 0 once it is cleared.
        bytes.push_back(static_cast<char>(settings.*FlagFields[j] ? (stored > 1 ? stored : 1) : 0));
    }
    return bytes;
}

int DecodeSettingsRecord(std::string_view bytes, AppSettings& settings)
{
    int complete = 0;
    for (std::size_t i = 0; i < IntFields.size(); ++i) {
        const std::size_t offset = i * 4;
        // For example, with 50 bytes, field 12 at offset 48 would need 52 bytes, so decoding
        // returns 12 and leaves the rest as they were.
        if (offset + 4 > bytes.size())
            return complete;
        std::uint32_t value = 0;
        // The bytes are assembled from offset+3 down, so the byte at offset+0 ends up in the low 8
        // bits.
        for (int k = 3; k >= 0; --k)
            value = (value << 8) | static_cast<unsigned char>(bytes[offset + k]);
        // Converting back to int32 restores negative values; FF FF FF FF reads as -1.
        settings.*IntFields[i] = static_cast<std::int32_t>(value);
        ++complete;
    }
    for (std::size_t j = 0; j < FlagFields.size(); ++j) {
        const std::size_t offset = FlagsOffset + j;
        if (offset >= bytes.size())
            return complete;
        const auto byte = static_cast<unsigned char>(bytes[offset]);
        settings.*FlagFields[j] = byte != 0;
        // The bytes 0 and 1 store 0, so encoding writes a plain 0 or 1 for those flags.
        settings.StoredFlagBytes[j] = byte > 1 ? byte : 0;
        ++complete;
    }
    // A record of 106 bytes or more gives 37.
    return complete;
}
