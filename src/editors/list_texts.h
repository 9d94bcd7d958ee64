#pragma once

#include "editors/calendar_date.h"
#include "settings/language_table.h"
#include "store/records.h"

#include <string>

// The texts of the item lists' cells.

// "09:05".
std::string TimeText(int hour, int minute);

// The weekday's name (entries 40..46, Sunday first) of a date; empty for a
// date that does not exist.
const std::string& WeekdayName(const LanguageTable& table, const CalendarDate& date);

// A reminder's date with the weekday of that very date: "07.03.2026  (Sa)".
// A date that does not exist is shown without a weekday: "31.04.2026".
std::string RemindDateText(const Remind& item, const LanguageTable& table);

// A birthday's or holiday's day and month with the weekday it falls on in
// currentYear: "14.02  (Sa)"; "29.02" alone in a year without that day.
std::string BirthdayDateText(const Birthday& item, int currentYear, const LanguageTable& table);

// The year column: the year in four digits ("1975", "0975"), or entry 57 for a holiday.
std::string BirthdayYearText(const Birthday& item, const LanguageTable& table);

// The picture column: the file name after the last '/', less its extension:
// five characters when the name ends in "jpeg" in any letter case, else four.
// Characters, not bytes, are counted; a shorter name gives an empty text.
std::string PictureDisplayName(const std::string& path);
