/*
 * Fills the settings record in two layers. SetDefaultSettings sets the user preferences that the
 * Defaults button restores. SetFirstStartValues sets the check bookkeeping and wallpaper fields
 * that only a first start sets. FirstStartSettings runs both on a fresh record and adds the
 * language. The two setters touch disjoint fields, so their order in FirstStartSettings does not
 * change the result.
 */
#include "settings/app_settings.h"

void SetDefaultSettings(AppSettings& settings, const std::string& programFolder)
{
    settings.DblClickAction = 0;
    settings.MainLeft = 100;
    settings.MainTop = 70;
    settings.ShowCalendar = true;
    settings.CalendarStayOnTop = false;
    settings.ShowYear = true;
    settings.ShowMonth = true;
    settings.ShowDaysOfWeek = true;
    // Colours are palette indexes: in the palette, 15 is White and 8 is Silver.
    settings.MonthYearColor = 15;
    settings.DaysOfWeekColor = 8;
    settings.DaysOfMonthColor = 8;
    settings.TodayColor = 15;
    settings.CalendarFontName = "Arial";
    settings.CalendarFontSize = 20;
    settings.CalendarBold = false;
    settings.CalendarItalic = false;
    // Animation is only switched off by default on machines too slow for it,
    // and no desktop this program runs on is one of them.
    settings.UseAnimation = true;
    settings.DontAskAtClosing = false;
    settings.ShowHistory = true;
    settings.UseHotKeys = true;
    settings.ColorScheme = 1;
    settings.BeginColor = 8;
    settings.EndColor = 15;
    settings.FontColor = 0;
    settings.Talk = true;
    settings.TalkAtTime = true;
    settings.TalkFrom = 8;
    settings.TalkTo = 22;
    // The default birthday sound is a shipped file, so its stored path depends on where the
    // program folder is.
    settings.BirthdaySound = programFolder + "sound/Applause.wav";
}

void SetFirstStartValues(AppSettings& settings, int currentHour, int currentMinute)
{
    settings.BirthdayCheckMonth = BirthdayNeverChecked;
    settings.BirthdayCheckDay = BirthdayNeverChecked;
    settings.LastCheckHour = currentHour;
    settings.LastCheckMinute = currentMinute;
    settings.WallpaperChangerOn = false;
    settings.WallpaperHours = 0;
    settings.WallpaperMinutes = 1;
    settings.WallpaperSeconds = 0;
    settings.WallpaperStyle = 0;
    settings.WallpaperIndex = -1;
}

AppSettings FirstStartSettings(const std::string& programFolder, int currentHour,
                               int currentMinute, const std::string& languageName)
{
    // The record starts value-initialised, so fields that neither setter touches, such as
    // StoredFlagBytes, stay zero.
    AppSettings settings;
    SetDefaultSettings(settings, programFolder);
    SetFirstStartValues(settings, currentHour, currentMinute);
    settings.LanguageName = languageName;
    return settings;
}
