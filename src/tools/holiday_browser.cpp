/*
 * Steps through its own copy of one day's holiday entries, one at a time, and builds the window
 * caption from that position. The position is 1-based, and 0 stands for no entries. Prev and Next
 * move it only when the matching Enabled test allows, so Shown always indexes inside the copy.
 */
#include "tools/holiday_browser.h"

#include "settings/language_captions.h"

#include <utility>

namespace {

constexpr int WorldHolidaysTitleEntry = 213;
constexpr int CounterOfEntry = 218;

} // namespace

HolidayBrowser::HolidayBrowser(TodayHolidays holidays)
    : holidays_(std::move(holidays)), current_(holidays_.Count() > 0 ? 1 : 0)
{
}

void HolidayBrowser::Prev()
{
    if (PrevEnabled())
        --current_;
}

void HolidayBrowser::Next()
{
    if (NextEnabled())
        ++current_;
}

HolidayEntry HolidayBrowser::Shown() const
{
    // This also covers the empty case: with no entries current_ is 0 and an empty entry comes
    // back.
    if (current_ < 1 || current_ > Count())
        return {};
    return holidays_.Entries[static_cast<std::size_t>(current_ - 1)];
}

std::string HolidayCaption(const LanguageTable& table, const HolidayBrowser& browser)
{
    const TodayHolidays& day = browser.Holidays();
    return std::to_string(day.Day) + " " + MonthName(table, day.Month) + ". "
        + table.Entry(WorldHolidaysTitleEntry) + " (" + std::to_string(browser.Current()) + " "
        + table.Entry(CounterOfEntry) + " " + std::to_string(browser.Count()) + ")";
}
