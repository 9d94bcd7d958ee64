#include "tools/world_holidays.h"

#include "settings/text_decoding.h"

#include <array>
#include <cstdio>
#include <fstream>
#include <iterator>

namespace {

constexpr std::array<std::string_view, 7> WeekdayCodes = {"Su", "Mo", "Tu", "We", "Th", "Fr", "Sa"};

// "<Mo> ": the text of a conditional line starts after these.
constexpr std::size_t ConditionalPrefixLength = 5;

// The shipped files are a few kilobytes; anything far larger is not one.
constexpr std::streamsize LargestHolidayFile = 1 << 20;

bool IsUtf8Continuation(char c)
{
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// Without its last (first) character, a whole UTF-8 sequence.
std::string_view DropLastCharacter(std::string_view text)
{
    if (text.empty())
        return text;
    std::size_t end = text.size() - 1;
    while (end > 0 && IsUtf8Continuation(text[end]))
        --end;
    return text.substr(0, end);
}

std::string_view DropFirstCharacter(std::string_view text)
{
    if (text.empty())
        return text;
    std::size_t begin = 1;
    while (begin < text.size() && IsUtf8Continuation(text[begin]))
        ++begin;
    return text.substr(begin);
}

bool HasControlCharacters(std::string_view line)
{
    for (char c : line) {
        const auto u = static_cast<unsigned char>(c);
        if ((u < 0x20 && c != '\t') || u == 0x7F)
            return true;
    }
    return false;
}

bool IsBlank(std::string_view text)
{
    return text.find_first_not_of(" \t") == std::string_view::npos;
}

} // namespace

HolidayEntry SplitHolidayEntry(std::string_view text)
{
    const std::size_t colon = text.find(':');
    if (colon == std::string_view::npos)
        return {{}, std::string(text)};
    return {std::string(DropLastCharacter(text.substr(0, colon))),
            std::string(DropFirstCharacter(text.substr(colon + 1)))};
}

std::string HolidayFilePath(const std::string& programFolder, int month, int day)
{
    char name[16];
    std::snprintf(name, sizeof name, "%02d/%02d.cw", month % 100, day % 100);
    return programFolder + "history/" + name;
}

std::vector<HolidayEntry> ParseHolidayFile(std::string_view bytes, int dayOfWeek)
{
    const bool knownDay = dayOfWeek >= 1 && dayOfWeek <= 7;
    const std::string_view today = knownDay ? WeekdayCodes[dayOfWeek - 1] : std::string_view{};
    std::vector<HolidayEntry> entries;
    while (!bytes.empty()) {
        const std::size_t end = bytes.find('\n');
        std::string_view raw = bytes.substr(0, end);
        bytes = end == std::string_view::npos ? std::string_view{} : bytes.substr(end + 1);
        if (!raw.empty() && raw.back() == '\r')
            raw.remove_suffix(1);

        const std::string line = DecodeTextLine(raw);
        if (HasControlCharacters(line))
            continue;
        std::string_view text = line;
        if (text.starts_with('<')) {
            // The prefix is plain ASCII; a line shorter than it, or whose
            // prefix is cut into a character, is not a conditional entry.
            if (text.size() < ConditionalPrefixLength
                || static_cast<unsigned char>(text[3]) >= 0x80
                || static_cast<unsigned char>(text[4]) >= 0x80)
                continue;
            if (!knownDay || text.substr(1, 2) != today)
                continue;
            text.remove_prefix(ConditionalPrefixLength);
        }
        if (IsBlank(text))
            continue;
        entries.push_back(SplitHolidayEntry(text));
    }
    return entries;
}

TodayHolidays LoadTodayHolidays(const std::string& programFolder, const ClockReading& today)
{
    TodayHolidays result;
    result.FilePath = HolidayFilePath(programFolder, today.Month, today.Day);
    result.Month = today.Month;
    result.Day = today.Day;

    std::ifstream in(result.FilePath, std::ios::binary);
    if (!in)
        return result;
    std::string bytes(static_cast<std::size_t>(LargestHolidayFile), '\0');
    in.read(bytes.data(), LargestHolidayFile);
    // A folder opens but does not read; anything cut off mid-read is not
    // trusted either.
    if (in.bad() || (in.fail() && !in.eof()))
        return result;
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    if (bytes.empty())
        return result;
    // A file larger than any holiday file: keep the whole lines read.
    if (!in.eof())
        bytes.resize(bytes.rfind('\n') == std::string::npos ? 0 : bytes.rfind('\n') + 1);
    result.Entries = ParseHolidayFile(bytes, today.DayOfWeek);
    return result;
}
