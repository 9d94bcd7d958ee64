/*
 * Checks how settings return to their defaults and how first-start settings are formed.
 * LivedInSettings gives a record with changed values. SetDefaultSettings must reset the display,
 * hot-key and talk preferences while leaving the language, both check points and the wallpaper
 * changer as they were. FirstStartSettings must equal those defaults plus its own starting values.
 */
#include "settings/app_settings.h"

#include <gtest/gtest.h>

namespace {

// A record as a user might have it after a while, every field off its default.
AppSettings LivedInSettings()
{
    AppSettings s;
    s.DblClickAction = 13;
    s.MainLeft = 900;
    s.MainTop = 12;
    s.BirthdayCheckMonth = 7;
    s.BirthdayCheckDay = 4;
    s.LastCheckHour = 23;
    s.LastCheckMinute = 59;
    s.MonthYearColor = 1;
    s.DaysOfWeekColor = 2;
    s.DaysOfMonthColor = 3;
    s.TodayColor = 4;
    s.CalendarFontSize = 8;
    s.ColorScheme = 6;
    s.BeginColor = 5;
    s.EndColor = 6;
    s.FontColor = 7;
    s.TalkFrom = 1;
    s.TalkTo = 2;
    s.WallpaperHours = 3;
    s.WallpaperMinutes = 30;
    s.WallpaperSeconds = 15;
    s.WallpaperIndex = 4;
    s.WallpaperStyle = 2;
    s.CalendarStayOnTop = true;
    s.CalendarBold = true;
    s.CalendarItalic = true;
    s.DontAskAtClosing = true;
    s.WallpaperChangerOn = true;
    s.LanguageName = "German";
    s.CalendarFontName = "Courier";
    s.BirthdaySound = "/home/u/bell.wav";
    return s;
}

TEST(SetDefaultSettings, RestoresPreferencesAndKeepsLanguageChecksAndWallpaper)
{
    const AppSettings before = LivedInSettings();
    AppSettings s = before;

    // The program folder given here is the base of the default birthday sound path.
    SetDefaultSettings(s, "/opt/cw/");

    // Untouched.
    EXPECT_EQ(s.LanguageName, "German");
    EXPECT_EQ(s.BirthdayCheckMonth, 7);
    EXPECT_EQ(s.BirthdayCheckDay, 4);
    EXPECT_EQ(s.LastCheckHour, 23);
    EXPECT_EQ(s.LastCheckMinute, 59);
    EXPECT_EQ(s.WallpaperHours, 3);
    EXPECT_EQ(s.WallpaperMinutes, 30);
    EXPECT_EQ(s.WallpaperSeconds, 15);
    EXPECT_EQ(s.WallpaperIndex, 4);
    EXPECT_EQ(s.WallpaperStyle, 2);
    EXPECT_TRUE(s.WallpaperChangerOn);

    // Restored.
    EXPECT_EQ(s.MainLeft, 100);
    EXPECT_EQ(s.MainTop, 70);
    EXPECT_EQ(s.DblClickAction, 0);
    EXPECT_EQ(s.MonthYearColor, 15);
    EXPECT_EQ(s.DaysOfWeekColor, 8);
    EXPECT_EQ(s.DaysOfMonthColor, 8);
    EXPECT_EQ(s.TodayColor, 15);
    EXPECT_EQ(s.CalendarFontSize, 20);
    EXPECT_EQ(s.ColorScheme, 1);
    EXPECT_EQ(s.BeginColor, 8);
    EXPECT_EQ(s.EndColor, 15);
    EXPECT_EQ(s.FontColor, 0);
    EXPECT_EQ(s.TalkFrom, 8);
    EXPECT_EQ(s.TalkTo, 22);
    EXPECT_TRUE(s.ShowCalendar);
    EXPECT_FALSE(s.CalendarStayOnTop);
    EXPECT_TRUE(s.ShowYear && s.ShowMonth && s.ShowDaysOfWeek);
    EXPECT_FALSE(s.CalendarBold || s.CalendarItalic);
    EXPECT_TRUE(s.UseAnimation);
    EXPECT_FALSE(s.DontAskAtClosing);
    EXPECT_TRUE(s.ShowHistory && s.UseHotKeys && s.Talk && s.TalkAtTime);
    EXPECT_EQ(s.CalendarFontName, "Arial");
    // Built by appending sound/Applause.wav to the program folder that was passed in.
    EXPECT_EQ(s.BirthdaySound, "/opt/cw/sound/Applause.wav");
}

TEST(FirstStartSettings, AddsTheFirstStartValuesToTheDefaults)
{
    // 9 and 41 become the last check hour and minute.
    const AppSettings s = FirstStartSettings("/opt/cw/", 9, 41);

    // The defaults are taken from a changed record, so the equal fields show that
    // FirstStartSettings starts from the defaults rather than from any existing record.
    AppSettings defaults = LivedInSettings();
    SetDefaultSettings(defaults, "/opt/cw/");
    EXPECT_EQ(s.MainLeft, defaults.MainLeft);
    EXPECT_EQ(s.BirthdaySound, defaults.BirthdaySound);
    EXPECT_EQ(s.LanguageName, "English");
    EXPECT_EQ(s.BirthdayCheckMonth, 100);
    EXPECT_EQ(s.BirthdayCheckDay, 100);
    EXPECT_EQ(s.LastCheckHour, 9);
    EXPECT_EQ(s.LastCheckMinute, 41);
    EXPECT_FALSE(s.WallpaperChangerOn);
    EXPECT_EQ(s.WallpaperHours, 0);
    EXPECT_EQ(s.WallpaperMinutes, 1);
    EXPECT_EQ(s.WallpaperSeconds, 0);
    EXPECT_EQ(s.WallpaperStyle, 0);
    EXPECT_EQ(s.WallpaperIndex, -1);

    // The language argument is optional, and English is used when it is left out.
    EXPECT_EQ(FirstStartSettings("/opt/cw/", 9, 41, "German").LanguageName, "German");
}

} // namespace
