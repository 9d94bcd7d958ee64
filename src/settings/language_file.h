#pragma once

#include "settings/language_table.h"

#include <string>
#include <string_view>

// A language file is "language/<Name>.cw" in the program folder: one entry per
// line, line 1 being entry 0. UTF-8, or Windows-1252 for a line that is not
// valid UTF-8; lines may end in CR LF, LF or CR.

std::string LanguageFolder(const std::string& programFolder); // programFolder ends with '/'
std::string LanguageFilePath(const std::string& programFolder, const std::string& languageName);

// The table a file's bytes give. Entries past the file's last line stay empty
// (a translation that lacks them shows empty texts there, as the file says);
// lines after the 240th are ignored. A UTF-8 byte-order mark is dropped.
LanguageTable ParseLanguageText(std::string_view bytes);

struct LanguageLoadResult {
    LanguageTable Table;
    // False when no file has that name: Table then holds the built-in English
    // texts, which the windows already show, and the caller selects nothing in
    // the language list.
    bool Found = false;
    // Set when a file of that name exists but could not be read; for the user.
    std::string Report;
};

// Loads the file of languageName. A name that is empty or would reach outside
// the language folder (a '/' in it, "." or "..") counts as no file.
LanguageLoadResult LoadLanguageFile(const std::string& programFolder,
                                    const std::string& languageName);
