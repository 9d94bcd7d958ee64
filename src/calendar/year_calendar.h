#pragma once

#include "editors/calendar_date.h"
#include "settings/color_palette.h"

#include <vector>

// The year calendar: twelve month grids drawn as digits on a picture that the
// window shows over its background, with Silver as the see-through colour.
// Each grid column is one week, Sunday at the top.
inline constexpr int YearPictureWidth = 480;
inline constexpr int YearPictureHeight = 325;
inline constexpr int YearPictureLeft = 26; // where the window puts the picture
inline constexpr int YearPictureTop = 40;
inline constexpr Rgb YearSeeThrough{0xC0, 0xC0, 0xC0};

// The digits are Arial (or what fontconfig gives for it), plain, 8 points.
inline constexpr int YearDigitPointSize = 8;

struct YearCalendarDay {
    int Month = 0; // 1..12
    int Day = 0;
    int X = 0;     // top-left corner of the text on the picture
    int Y = 0;
    Rgb Color;     // black; red on Sundays; white for today
    bool TodayBox = false; // today stands on a navy box instead of the see-through fill

    bool operator==(const YearCalendarDay&) const = default;
};
inline constexpr Rgb YearTodayBox{0x00, 0x00, 0x80};

// Every day of year (1..9999) in drawing order. Today is marked only when it
// falls in that year. A year outside 1..9999 has no days.
std::vector<YearCalendarDay> LayYearCalendar(int year, const CalendarDate& today);

// Where the window's fixed labels stand, in window coordinates.
struct LabelPlace {
    int X = 0;
    int Y = 0;

    bool operator==(const LabelPlace&) const = default;
};
// The caption of month (1..12): four columns, three rows.
LabelPlace YearMonthCaptionPlace(int month);
// The day name dayOfWeek (1 = Sunday .. 7) left of month's grid, 25 wide.
LabelPlace YearDayNamePlace(int month, int dayOfWeek);
