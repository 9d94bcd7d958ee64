#pragma once

#include "settings/language_table.h"
#include "tools/world_holidays.h"

#include <string>

// The world holidays window's place in the entries of the day, one entry at a
// time. It holds its own copy of the entries, so nothing the file does after
// loading can make it show out of range.
class HolidayBrowser {
public:
    HolidayBrowser() = default;
    // Starts at the first entry.
    explicit HolidayBrowser(TodayHolidays holidays);

    const TodayHolidays& Holidays() const { return holidays_; }
    int Count() const { return holidays_.Count(); }
    int Current() const { return current_; } // 1-based; 0 when there are no entries

    bool PrevEnabled() const { return current_ >= 2; }
    bool NextEnabled() const { return current_ < Count(); }
    // Move by one; do nothing at either end.
    void Prev();
    void Next();

    // The entry on display; empty when there is none.
    HolidayEntry Shown() const;

private:
    TodayHolidays holidays_;
    int current_ = 0;
};

// "13 December. The World Holidays Today (1 of 5)": the day without a leading
// zero, the month's name, entry 213, and the place among the day's entries
// with entry 218 between.
std::string HolidayCaption(const LanguageTable& table, const HolidayBrowser& browser);
