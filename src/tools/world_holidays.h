#pragma once

#include "platform/clock.h"

#include <string>
#include <string_view>
#include <vector>

// The world holidays of a day: one file per calendar day in the program's
// "history/MM/DD.cw", one entry per line, "Country : Holiday". A line
// "<Mo> Country : Holiday" counts only on that weekday (codes "Su".."Sa",
// fixed, whatever the interface language).

struct HolidayEntry {
    std::string Country; // empty when the entry has no colon
    std::string Holiday;

    bool operator==(const HolidayEntry&) const = default;
};

// The entry text split at its first ':'. The character before the colon and
// the one after it are the blanks of " : " and are dropped whatever they are,
// so files written without them still read as they always did.
HolidayEntry SplitHolidayEntry(std::string_view text);

// "history/MM/DD.cw" under programFolder (which ends with '/').
std::string HolidayFilePath(const std::string& programFolder, int month, int day);

// The entries counting on dayOfWeek (1 = Sunday .. 7 = Saturday) in a
// holiday file's bytes, in file order. Each line is read as UTF-8, or as
// Windows-1252 when it is not valid UTF-8. Left out: conditional lines for
// another weekday, conditional lines too short for their prefix or with an
// unknown code, blank lines, and lines holding control characters (a binary
// file read by mistake shows nothing rather than noise).
std::vector<HolidayEntry> ParseHolidayFile(std::string_view bytes, int dayOfWeek);

// Today's holidays, read once: the window shows these and never reads the
// file again, so a file changed or removed while it is open cannot move it
// out of range.
struct TodayHolidays {
    std::string FilePath;
    int Month = 0;
    int Day = 0;
    std::vector<HolidayEntry> Entries;

    int Count() const { return static_cast<int>(Entries.size()); }
};

// Reads today's file. A missing or unreadable file or folder gives no entries.
TodayHolidays LoadTodayHolidays(const std::string& programFolder, const ClockReading& today);
