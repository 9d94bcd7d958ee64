/*
 * Lays out today's month as positioned texts: an optional title, an optional row of weekday names,
 * and the day numbers in a seven-column grid. Every position is a multiple of the font size s,
 * clamped to 1 to 100. The four colours come from palette indices, each with its own default. Only
 * after all texts are placed is a background chosen that differs from every colour drawn. When
 * ShowCalendar is off, the result stays invisible with a size of 0 x 0 and keeps only StayOnTop.
 */
#include "calendar/desktop_calendar.h"

#include "calendar/calendar_navigation.h"
#include "settings/language_captions.h"

#include <algorithm>
#include <array>

namespace {

// The defaults of the four colour settings: white, silver, silver, white.
constexpr Rgb DefaultMonthYear{0xFF, 0xFF, 0xFF};
constexpr Rgb DefaultDaysOfWeek{0xC0, 0xC0, 0xC0};
constexpr Rgb DefaultDaysOfMonth{0xC0, 0xC0, 0xC0};
constexpr Rgb DefaultToday{0xFF, 0xFF, 0xFF};

// Month names are measured in characters, not bytes, so a name in Cyrillic
// stands where an English one of the same length would.
int CharacterCount(const std::string& text)
{
    // Counts each byte that is not a UTF-8 continuation byte (10xxxxxx): "März" is five bytes but
    // four characters.
    return int(std::count_if(text.begin(), text.end(),
                             [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

void AddTitle(DesktopCalendar& calendar, const AppSettings& settings, const LanguageTable& table,
              const CalendarDate& today, int s, Rgb color)
{
    const std::string& name = MonthNameCapitals(table, today.Month);
    const std::string year = CalendarYearText(today.Year);
    std::string text;
    int x = 0;
    if (settings.ShowMonth && settings.ShowYear) {
        text = name + ", " + year;
        // With s = 12 and a five-letter name: (17 - 5) * 12 * 3 / 8 = 54.
        x = ((17 - CharacterCount(name)) * s * 3) / 8;
    } else if (settings.ShowMonth) {
        text = name;
        x = ((22 - CharacterCount(name)) * s * 3) / 8;
    } else if (settings.ShowYear) {
        text = year;
        // The year alone starts at 54 eighths of s, which is 81 for s = 12.
        x = (s * 54) / 8;
    } else {
        return;
    }
    // A name too long for its centring would start left of the picture and lose letters.
    calendar.Texts.push_back({std::move(text), std::max(x, 0), 0, color});
}

void AddDaysOfWeek(DesktopCalendar& calendar, const LanguageTable& table, int s, Rgb color)
{
    // Columns are 2.5 s apart, and the second and fourth are pulled left by s / 3. For s = 12 this
    // gives 0, 26, 60, 86, 120, 150 and 180.
    const std::array<int, 7> xs = {0, (5 * s) / 2 - s / 3, 5 * s, (15 * s) / 2 - s / 3,
                                   10 * s, (25 * s) / 2, 15 * s};
    for (int day = 1; day <= 7; ++day)
        calendar.Texts.push_back({WeekdayAbbreviation(table, day), xs[day - 1], 2 * s, color});
}

} // namespace

Rgb DesktopBackground(Rgb daysOfMonth, const std::vector<Rgb>& drawnColors)
{
    Rgb background = daysOfMonth;
    // Stepping a uint8_t wraps 255 around to 0.
    background.Blue = std::uint8_t(daysOfMonth.Blue + 1);
    // At most a handful of colours are drawn, so this ends within as many steps.
    while (std::find(drawnColors.begin(), drawnColors.end(), background) != drawnColors.end())
        background.Blue = std::uint8_t(background.Blue + 1);
    return background;
}

DesktopCalendar LayDesktopCalendar(const AppSettings& settings, const LanguageTable& table,
                                   const CalendarDate& today)
{
    DesktopCalendar calendar;
    calendar.StayOnTop = settings.CalendarStayOnTop;
    if (!settings.ShowCalendar)
        return calendar;
    calendar.Visible = true;
    calendar.WindowWidth = DesktopWindowWidth;
    calendar.WindowHeight = DesktopWindowHeight;

    const Rgb monthYear = ColorFromIndex(settings.MonthYearColor, DefaultMonthYear);
    const Rgb daysOfWeek = ColorFromIndex(settings.DaysOfWeekColor, DefaultDaysOfWeek);
    const Rgb daysOfMonth = ColorFromIndex(settings.DaysOfMonthColor, DefaultDaysOfMonth);
    const Rgb todayColor = ColorFromIndex(settings.TodayColor, DefaultToday);

    // Clamped so a hand-edited size cannot reach Qt below 1 or overflow the position arithmetic.
    const int s = std::clamp(settings.CalendarFontSize, MinDesktopFontSize, MaxDesktopFontSize);
    calendar.Font = {settings.CalendarFontName, s, settings.CalendarBold, settings.CalendarItalic};

    AddTitle(calendar, settings, table, today, s, monthYear);
    if (settings.ShowDaysOfWeek)
        AddDaysOfWeek(calendar, table, s, daysOfWeek);

    // Rows are 2 s apart and the title takes y 0, so the day numbers start below the weekday row
    // when it is shown.
    int row = settings.ShowDaysOfWeek ? 2 : 1;
    // A result below 1 is kept in the first column instead of giving a negative x.
    int column = DayOfWeek({today.Year, today.Month, 1}) - 1; // 0 = Sunday
    if (column < 0)
        column = 0;
    const int days = DaysInMonth(today.Year, today.Month);
    for (int d = 1; d <= days; ++d) {
        int x = (s * column * 5) / 2;
        // Single digits move right by s / 3 (4 for s = 12).
        if (d < 10)
            x += s / 3;
        calendar.Texts.push_back({std::to_string(d), x, s * row * 2, d == today.Day ? todayColor : daysOfMonth});
        // After the seventh column the next day starts a new row.
        if (++column == 7) {
            column = 0;
            ++row;
        }
    }

    // Every text colour is collected, repeats included, so the background avoids the title,
    // weekday and today colours as well as the day colour.
    std::vector<Rgb> drawn;
    for (const DesktopText& text : calendar.Texts)
        drawn.push_back(text.Color);
    calendar.Background = DesktopBackground(daysOfMonth, drawn);
    return calendar;
}
