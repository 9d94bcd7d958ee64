#pragma once

#include "calendar/calendar_navigation.h"
#include "editors/calendar_date.h"
#include "settings/color_palette.h"
#include "settings/language_table.h"
#include "store/records.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

// The month calendar: one month as 38 day cells, seven columns Sunday first,
// cell i (1..38) at column (i - 1) % 7 and row (i - 1) / 7. Each cell may carry
// three markers: daily items on its weekday, reminders on its date, birthdays
// and holidays on its month and day in any year.
inline constexpr int MonthCellCount = 38;

// Where cell i stands in the window, and its parts inside the cell.
inline constexpr int MonthCellSize = 57;
inline constexpr int MonthCellPitch = 64;
inline constexpr int MonthGridLeft = 24;
inline constexpr int MonthGridTop = 80;
int MonthCellX(int cell);
int MonthCellY(int cell);

inline constexpr Rgb MonthNumberNavy{0x00, 0x00, 0x80};
inline constexpr Rgb MonthNumberRed{0xFF, 0x00, 0x00};   // a day carrying an item
inline constexpr Rgb MonthNumberWhite{0xFF, 0xFF, 0xFF}; // today, over red

struct MonthCell {
    bool Visible = false; // only the cells of the month's days show
    int Day = 0;          // 1..31 on a visible cell
    Rgb NumberColor = MonthNumberNavy;
    bool EverydayMarker = false;
    bool RemindMarker = false;
    bool BirthdayMarker = false;

    bool operator==(const MonthCell&) const = default;
};

struct MonthCalendar {
    CalendarMonth Shown;
    int FirstCell = 1; // weekday of the 1st, 1 = Sunday .. 7; day d is in cell d + FirstCell - 1
    std::array<MonthCell, MonthCellCount> Cells{}; // Cells[i - 1] is cell i
    std::string MonthLabel; // the month name in capitals
    std::string YearLabel;  // four digits
    std::string Caption;    // "Calendar: March 2026"
    std::string EverydayHint; // the hints of the three marker kinds
    std::string RemindHint;
    std::string BirthdayHint;

    const MonthCell& Cell(int cell) const { return Cells[cell - 1]; }
};

// FillMonthCalendar's result for shown (a year 1..9999, a month 1..12). An
// item's day that the month does not have (31 in a 30-day month, 29 February
// in a common year, a hand-edited 40 or -3) marks no cell.
MonthCalendar LayMonthCalendar(CalendarMonth shown, const CalendarDate& today,
                               const std::vector<Remind>& reminds,
                               const std::vector<Everyday>& everydays,
                               const std::vector<Birthday>& birthdays, const LanguageTable& table);

// The date a marker of cell (1..38) stands for, which the remind and birthday
// lists are filtered to; none for a cell outside the month.
std::optional<CalendarDate> MonthCellDate(const MonthCalendar& calendar, int cell);

// The three markers of a cell, 16 x 16 each, at their places inside the cell.
enum class MonthMarker { Everyday, Remind, Birthday };
inline constexpr int MonthMarkerSize = 16;
struct MarkerPlace {
    int X = 0;
    int Y = 0;
};
MarkerPlace MonthMarkerPlace(MonthMarker marker); // (7, 7), (7, 35), (35, 35)

struct MarkerHit {
    int Cell = 0;
    MonthMarker Marker = MonthMarker::Everyday;

    bool operator==(const MarkerHit&) const = default;
};

// The shown marker under the window point (x, y), for a window that paints
// the grid itself instead of one widget per marker; none over anything else.
std::optional<MarkerHit> MonthMarkerAt(const MonthCalendar& calendar, int x, int y);

// The cell number at the end of a marker's name ("imgRemind07" gives 7); none
// when the name does not end in two digits naming a cell 1..38.
std::optional<int> MonthCellFromName(const std::string& name);
