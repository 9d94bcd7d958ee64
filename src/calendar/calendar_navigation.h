#pragma once

#include "settings/language_table.h"

#include <string>

// Year and month navigation of the year and month calendars. Dates exist for
// the years 1..9999 only, so both calendars stop there: a step past either end
// leaves the shown year or month as it was.
inline constexpr int FirstCalendarYear = 1;
inline constexpr int LastCalendarYear = 9999;

bool CalendarYearInRange(int year);

// The year after a "<" (delta -1) or ">" (+1) click.
int StepCalendarYear(int year, int delta);

struct CalendarMonth {
    int Year = 0;
    int Month = 0; // 1..12

    bool operator==(const CalendarMonth&) const = default;
};

// The month after a month "<" (-1) or ">" (+1) click: January back gives
// December of the year before, December on gives January of the next.
CalendarMonth StepCalendarMonth(CalendarMonth shown, int delta);

// The month calendar's year "<" / ">": same month, year stepped within range.
CalendarMonth StepCalendarMonthYear(CalendarMonth shown, int delta);

// A year as the calendars write it: four digits with leading zeros ("0987").
std::string CalendarYearText(int year);

// "Calendar 2026": entry 212, a space and the year text.
std::string YearCalendarCaption(const LanguageTable& table, int year);

// "Calendar: March 2026": entry 212, ": ", the month name and the year text.
std::string MonthCalendarCaption(const LanguageTable& table, CalendarMonth shown);
