/*
 * Writes and reads the three strings of "Str.cw" as CR LF-ended lines, in the fixed order
 * language, calendar font, birthday sound.
 */
#include "settings/settings_strings.h"

#include "store/text_lines.h"

#include <array>

std::string EncodeSettingsStrings(const AppSettings& settings)
{
    return settings.LanguageName + "\r\n" + settings.CalendarFontName + "\r\n" +
           settings.BirthdaySound + "\r\n";
}

void DecodeSettingsStrings(std::string_view bytes, AppSettings& settings)
{
    const std::array<std::string*, 3> fields = {
        &settings.LanguageName, &settings.CalendarFontName, &settings.BirthdaySound};
    TextLines lines(bytes);
    std::string_view line;
    for (std::string* field : fields)
        *field = lines.Next(line) ? std::string(line) : std::string();
}
