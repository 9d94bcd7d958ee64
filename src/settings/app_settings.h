#pragma once

#include <array>
#include <string>

// The one settings record of the program. The numeric and yes/no fields are
// stored in "Settings.cw" in the order they are declared here; the three
// strings in "Str.cw". Colour fields hold an index into the 16-colour palette
// (see ColorFromIndex), not a colour. Nothing is range-checked: values are
// taken as stored.
struct AppSettings {
    // 32-bit integers, in file order.
    int DblClickAction = 0;     // tray double-click command, 0..14 (DblClickActionCount)
    int MainLeft = 0;           // desktop calendar window position, pixels
    int MainTop = 0;
    int BirthdayCheckMonth = 0; // date the birthday check last ran; 100 = never
    int BirthdayCheckDay = 0;
    int LastCheckHour = 0;      // the check timer's last minute tick
    int LastCheckMinute = 0;
    int MonthYearColor = 0;     // desktop calendar colours
    int DaysOfWeekColor = 0;
    int DaysOfMonthColor = 0;
    int TodayColor = 0;
    int CalendarFontSize = 0;   // points: 6, 8, 9, 10, 12, 14, 16, 18, 20 or 22
    int ColorScheme = 0;        // 1 Silver, 2 Aqua, 3 Black, 4 Navy, 5 Blue, 6 Changed
    int BeginColor = 0;         // window gradient and label colours
    int EndColor = 0;
    int FontColor = 0;
    int TalkFrom = 0;           // talking clock hours, 0..23
    int TalkTo = 0;
    int WallpaperHours = 0;     // wallpaper change interval
    int WallpaperMinutes = 0;
    int WallpaperSeconds = 0;
    int WallpaperIndex = 0;     // wallpaper shown last; -1 for none
    int WallpaperStyle = 0;     // 0 centre, 1 tile, 2 stretch

    // One-byte flags, in file order.
    bool ShowCalendar = false;
    bool CalendarStayOnTop = false;
    bool ShowYear = false;
    bool ShowMonth = false;
    bool ShowDaysOfWeek = false;
    bool CalendarBold = false;
    bool CalendarItalic = false;
    bool UseAnimation = false;
    bool DontAskAtClosing = false;
    bool ShowHistory = false;
    bool UseHotKeys = false;
    bool Talk = false;
    bool TalkAtTime = false;
    bool WallpaperChangerOn = false;

    // "Str.cw", one line each, kept byte for byte.
    std::string LanguageName;     // base name of a file in the language folder
    std::string CalendarFontName;
    std::string BirthdaySound;    // full path; empty for no sound

    // A flag byte other than 0 and 1 as "Settings.cw" held it (0 where it
    // held 0 or 1), so that a set flag is written back byte for byte. Kept
    // in file order; only the record reader and writer use it.
    std::array<unsigned char, 14> StoredFlagBytes{};

    bool operator==(const AppSettings&) const = default;
};

// Number of tray double-click commands that DblClickAction can select.
inline constexpr int DblClickActionCount = 15;

// BirthdayCheckMonth and BirthdayCheckDay before the birthday check first ran.
inline constexpr int BirthdayNeverChecked = 100;

// The defaults that the Settings window's "Defaults" button restores. Touches
// only the user's preferences: LanguageName, the birthday-check and last-check
// fields and the wallpaper fields keep their values. Moving the calendar window
// to (MainLeft, MainTop) and registering the hotkeys are the caller's part.
// programFolder ends with '/'.
void SetDefaultSettings(AppSettings& settings, const std::string& programFolder);

// The fields that only a first start sets: the birthday check has never run,
// the last minute tick is now, and the wallpaper changer is off with a
// one-minute interval and no wallpaper shown yet.
void SetFirstStartValues(AppSettings& settings, int currentHour, int currentMinute);

// A complete record for a first start: the defaults, the first-start values and
// the given language. Also what LoadSettings falls back on at start-up for the
// fields a damaged "Settings.cw" cannot give.
AppSettings FirstStartSettings(const std::string& programFolder, int currentHour,
                               int currentMinute, const std::string& languageName = "English");
