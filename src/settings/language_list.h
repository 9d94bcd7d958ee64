#pragma once

#include <string>
#include <vector>

// The Settings window's language list.
struct LanguageList {
    std::vector<std::string> Names; // sorted
    int Selected = -1;              // index of the current language; -1 for none
};

// The names of the regular files "<Name>.cw" in the language folder of
// programFolder (ending with '/'), sorted without regard to letter case, and
// the one equal to languageName selected. Folders are not listed, nor names
// whose extension is not exactly ".cw": the loader looks for exactly that. A
// missing folder gives an empty list.
LanguageList FillLanguageList(const std::string& programFolder, const std::string& languageName);
