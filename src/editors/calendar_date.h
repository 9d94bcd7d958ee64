#pragma once

// A day of the calendar as the editors and lists handle it. It may name a day
// that does not exist (31 April from a hand-edited file, 29 February of a
// holiday seen in a common year): the functions below say so instead of
// moving it.
struct CalendarDate {
    int Year = 0;
    int Month = 0; // 1..12 when it exists
    int Day = 0;   // 1..31 when it exists

    bool operator==(const CalendarDate&) const = default;
};

bool IsLeapYear(int year);

// 28..31 for a month 1..12; 0 for any other month.
int DaysInMonth(int year, int month);

bool DateExists(const CalendarDate& date);

// 1 = Sunday .. 7 = Saturday; 0 for a date that does not exist.
int DayOfWeek(const CalendarDate& date);
