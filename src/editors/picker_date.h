#pragma once

#include "editors/calendar_date.h"

// The date pickers can only show days that exist, within their year range.
// A stored date the picker cannot show is shown as the nearest day it can,
// and saving keeps the stored date unless the user picked another one, so
// opening and saving an item never moves it by itself.

// The range the windows give their pickers. The birthday editor stops a year
// short: 9999 is the holiday marker, never a year of birth.
inline constexpr int PickerFirstYear = 100;
inline constexpr int PickerLastYear = 9999;
inline constexpr int BirthdayPickerLastYear = 9998;

// What the picker shows for a stored date: the date itself when it exists in
// the range, else the year, month and day each brought into range (31 April
// shows 30 April).
CalendarDate PickerDateFor(const CalendarDate& stored, int lastYear = PickerLastYear);

// What the picker shows for a holiday, whose year is no date: its month and
// day in the current year, or, for 29 February in a common year, in the last
// leap year before it.
CalendarDate PickerDateForHoliday(int month, int day, int currentYear);

// The date to save: the stored one while the picker still holds the date it
// was given (shown), else the date the user picked.
CalendarDate DateToStore(const CalendarDate& stored, const CalendarDate& shown, const CalendarDate& picked);
