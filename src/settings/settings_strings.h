#pragma once

#include "settings/app_settings.h"

#include <string>
#include <string_view>

// "Str.cw": LanguageName, CalendarFontName and BirthdaySound, one per line,
// each ended by CR LF. The strings are kept byte for byte.
std::string EncodeSettingsStrings(const AppSettings& settings);

// Takes the first three lines (any line end) into the three strings; a line
// the data does not have reads as empty. Further lines are ignored.
void DecodeSettingsStrings(std::string_view bytes, AppSettings& settings);
