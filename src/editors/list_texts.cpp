/*
 * Builds the cell texts of the item lists: zero-padded dates and times, the weekday name from the
 * language table, a holiday's year entry, and a picture's file name without its extension. Private
 * helpers add the weekday suffix and strip extensions in whole UTF-8 characters, so a name ending
 * in a multi-byte character is never cut inside it.
 */
#include "editors/list_texts.h"

#include "settings/language_captions.h"

#include <cstdio>

namespace {

// Language table entry shown in the year column in place of a holiday's year.
constexpr int HolidayYearEntry = 57;

bool IsUtf8Continuation(char c)
{
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// Removes the last count characters (whole UTF-8 sequences), or everything.
void DropLastCharacters(std::string& text, int count)
{
    for (int i = 0; i < count && !text.empty(); ++i) {
        // Pops the continuation bytes of the last character; size() > 1 keeps the last byte for
        // the pop below, so a lone stray continuation byte is removed rather than looping on an
        // empty string.
        while (text.size() > 1 && IsUtf8Continuation(text.back()))
            text.pop_back();
        // Removes the lead byte, or the single byte of an ASCII character, completing one
        // character.
        text.pop_back();
    }
}

bool EndsWithJpegAnyCase(const std::string& name)
{
    static constexpr char Jpeg[] = "jpeg";
    if (name.size() < 4)
        return false;
    for (std::size_t i = 0; i < 4; ++i) {
        char c = name[name.size() - 4 + i];
        // Only ASCII letters are lowered, which is enough to compare against "jpeg".
        if (c >= 'A' && c <= 'Z')
            c = char(c - 'A' + 'a');
        if (c != Jpeg[i])
            return false;
    }
    return true;
}

// text + "  (" + weekday + ")", or text alone without a weekday.
std::string WithWeekday(std::string text, const std::string& weekday)
{
    if (weekday.empty())
        return text;
    text.reserve(text.size() + weekday.size() + 3);
    text += "  (";
    text += weekday;
    text += ')';
    return text;
}

} // namespace

std::string TimeText(int hour, int minute)
{
    char text[32];
    // %02d pads to two digits: 9 and 5 give "09:05"; a value outside 0..99 just prints wider
    // within the 32-byte buffer.
    std::snprintf(text, sizeof text, "%02d:%02d", hour, minute);
    return text;
}

const std::string& WeekdayName(const LanguageTable& table, const CalendarDate& date)
{
    // WeekdayAbbreviation gives an empty text for 0, the day that does not exist.
    return WeekdayAbbreviation(table, DayOfWeek(date));
}

std::string RemindDateText(const Remind& item, const LanguageTable& table)
{
    char text[48];
    std::snprintf(text, sizeof text, "%02d.%02d.%04d", item.Day, item.Month, item.Year);
    // The weekday is that of the reminder's own date; for a date that does not exist it is empty
    // and only the date is shown.
    return WithWeekday(text, WeekdayName(table, {item.Year, item.Month, item.Day}));
}

std::string BirthdayDateText(const Birthday& item, int currentYear, const LanguageTable& table)
{
    char text[32];
    std::snprintf(text, sizeof text, "%02d.%02d", item.Day, item.Month);
    // The weekday is taken in currentYear, not the birth year, so 14 February shows the weekday it
    // falls on this year.
    return WithWeekday(text, WeekdayName(table, {currentYear, item.Month, item.Day}));
}

std::string BirthdayYearText(const Birthday& item, const LanguageTable& table)
{
    if (item.IsHoliday())
        return table.Entry(HolidayYearEntry);
    char text[16];
    // %04d pads short years, so 975 shows as "0975".
    std::snprintf(text, sizeof text, "%04d", item.Year);
    return text;
}

std::string PictureDisplayName(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    // Without a '/', the whole path is the name.
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    // Example: "/x/Cake.JPEG" ends in "JPEG", so 5 characters go and "Cake" remains; "Cat.jpg"
    // loses 4 and gives "Cat". A name shorter than the count ends empty.
    DropLastCharacters(name, EndsWithJpegAnyCase(name) ? 5 : 4);
    return name;
}
