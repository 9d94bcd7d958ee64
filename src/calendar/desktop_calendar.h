#pragma once

#include "editors/calendar_date.h"
#include "settings/app_settings.h"
#include "settings/color_palette.h"
#include "settings/language_table.h"

#include <string>
#include <vector>

// The desktop calendar: the current month drawn as text, which is also the
// shape of the main window. This is what to draw where; the window paints it
// opaquely on Background without antialiasing and keeps exactly the pixels
// that differ from Background.

// The picture the texts are drawn on, and the window's size while it shows.
inline constexpr int DesktopCanvasWidth = 400;
inline constexpr int DesktopCanvasHeight = 500;
inline constexpr int DesktopWindowWidth = 508;
inline constexpr int DesktopWindowHeight = 434;

// The Settings window offers 6..22 points. A hand-edited size outside this
// range is brought into it: Qt refuses sizes below 1, and a huge one would
// overflow the position arithmetic.
inline constexpr int MinDesktopFontSize = 1;
inline constexpr int MaxDesktopFontSize = 100;

struct DesktopFont {
    std::string Name;   // CalendarFontName; the window lets fontconfig substitute a missing one
    int PointSize = 0;  // CalendarFontSize within 1..100; the positions below are multiples of it
    bool Bold = false;
    bool Italic = false;

    bool operator==(const DesktopFont&) const = default;
};

// One text, its top-left corner at (X, Y) on the canvas.
struct DesktopText {
    std::string Text;
    int X = 0;
    int Y = 0;
    Rgb Color;

    bool operator==(const DesktopText&) const = default;
};

struct DesktopCalendar {
    bool Visible = false;  // false: the window is 0 x 0 and nothing shows
    bool StayOnTop = false;
    int WindowWidth = 0;   // DesktopWindowWidth x DesktopWindowHeight, or 0 x 0
    int WindowHeight = 0;
    Rgb Background;        // fills the canvas; the shape cuts it away
    DesktopFont Font;
    std::vector<DesktopText> Texts; // title, day names, days 1..n, in drawing order

    bool operator==(const DesktopCalendar&) const = default;
};

// The calendar of today's month. Colour indices outside the palette draw in
// that setting's default colour.
DesktopCalendar LayDesktopCalendar(const AppSettings& settings, const LanguageTable& table,
                                   const CalendarDate& today);

// The background: the day colour with blue one step on (255 wraps to 0). When
// that equals the colour of something drawn, blue steps on until it does not,
// so no text is ever cut away with the background.
Rgb DesktopBackground(Rgb daysOfMonth, const std::vector<Rgb>& drawnColors);
