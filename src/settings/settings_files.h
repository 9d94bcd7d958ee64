#pragma once

#include "settings/app_settings.h"

#include <string>

// The two settings files in the data folder.
inline constexpr const char* SettingsFileName = "Settings.cw";
inline constexpr const char* SettingsStringsFileName = "Str.cw";

// What a load or save has to tell the user. Nothing is shown here: the caller
// puts Report, when there is one, into the Information box once.
struct SettingsFileResult {
    std::string Report; // empty when all went well; one line per problem

    bool Failed() const { return !Report.empty(); }
};

// Reads "Settings.cw" and "Str.cw" from dataFolder (ending with '/') into
// settings. Never fails outright, so that a damaged file cannot stop start-up:
// - "Settings.cw" unreadable: every numeric and yes/no field comes from
//   fallback.
// - "Settings.cw" shorter than its 106 bytes: the fields it holds completely
//   are kept (they are the user's own values) and the rest come from fallback.
//   At start-up pass FirstStartSettings(...), so that the missing check and
//   wallpaper fields get their first-start values; when the Settings window
//   throws its changes away, pass the record itself to keep what is in memory.
// - "Settings.cw" longer than 106 bytes: the first 106 are used and the
//   report says so; SaveSettings keeps the whole file as a .bak first.
// - Either file above its size limit (ReadLimit) is not read, as if
//   unreadable, and SaveSettings leaves it as it is.
// - "Str.cw" missing: the three strings are empty, as for an empty file (no
//   language file matches, so the built-in English texts stay). Unreadable for
//   another reason: the same, with a report.
// The strings of fallback are not used.
SettingsFileResult LoadSettings(AppSettings& settings, const std::string& dataFolder,
                                const AppSettings& fallback);

// Replaces both files, each written atomically so that a crash or a full disk
// leaves the previous file whole. A failure of one file does not stop the other.
// A file above its size limit is refused (reported, never replaced); a
// "Settings.cw" longer than the record is kept as a .bak before it is replaced,
// and is not replaced when that fails.
SettingsFileResult SaveSettings(const AppSettings& settings, const std::string& dataFolder);
