/*
 * Turns language table entries into control texts: framed group captions, drop-down items in list
 * order, and month and weekday names by number. The names share one range check, which adds the
 * number to the entry just before the first name.
 */
#include "settings/language_captions.h"

namespace {

constexpr int StylesEntry = 81;
constexpr int StylesClassicEntry = 82;
constexpr int BeforeFirstMonthName = 27;
constexpr int BeforeFirstMonthCapitals = 15;
constexpr int BeforeSunday = 39;

// A number outside 1..last returns a reference to a static empty string, so callers always get a
// reference that stays valid. Weekday 1 reads entry 39 + 1 = 40, "Su".
const std::string& InRange(const LanguageTable& table, int number, int last, int beforeFirst)
{
    static const std::string none;
    return (number >= 1 && number <= last) ? table.Entry(beforeFirst + number) : none;
}

} // namespace

std::string FramedCaption(std::string_view text)
{
    std::string caption;
    // Two more characters than the text: the leading and trailing space.
    caption.reserve(text.size() + 2);
    caption += ' ';
    caption += text;
    caption += ' ';
    return caption;
}

std::string StylesGroupStartupCaption(const LanguageTable& table, bool classicLook)
{
    return FramedCaption(table.Entry(classicLook ? StylesClassicEntry : StylesEntry));
}

std::vector<std::string> ListItemTexts(const LanguageTable& table, std::span<const int> entries)
{
    std::vector<std::string> items;
    items.reserve(entries.size());
    for (const int entry : entries)
        items.push_back(table.Entry(entry));
    return items;
}

int SelectionAfterRelabel(int selectedBefore)
{
    // -1, a list with no selection, becomes 0; every other index is kept as it was.
    return selectedBefore < 0 ? 0 : selectedBefore;
}

const std::string& MonthName(const LanguageTable& table, int month)
{
    return InRange(table, month, 12, BeforeFirstMonthName);
}

const std::string& MonthNameCapitals(const LanguageTable& table, int month)
{
    return InRange(table, month, 12, BeforeFirstMonthCapitals);
}

const std::string& WeekdayAbbreviation(const LanguageTable& table, int dayOfWeek)
{
    return InRange(table, dayOfWeek, 7, BeforeSunday);
}
