/*
 * Lists the language files in the program's language folder for the Settings window. Each entry
 * whose name ends in ".cw" and is a regular file, or a link to one, contributes its name without
 * the extension. The names are sorted caselessly, with a case-sensitive tie-break, and the one
 * exactly equal to languageName becomes the selection.
 */
#include "settings/language_list.h"

#include "settings/language_file.h"

#include <algorithm>
#include <filesystem>
#include <string_view>

namespace {

constexpr std::string_view Extension = ".cw";

char LowerAscii(char c)
{
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

// Letter case only breaks ties, so the order never depends on the folder's.
bool NameBefore(const std::string& a, const std::string& b)
{
    // Only A..Z are folded; every other byte, including those of UTF-8 names, compares unchanged.
    const auto caseless = [](char x, char y) { return LowerAscii(x) < LowerAscii(y); };
    if (std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), caseless))
        return true;
    if (std::lexicographical_compare(b.begin(), b.end(), a.begin(), a.end(), caseless))
        return false;
    // Caselessly equal names, such as "english" and "English", fall back to plain comparison,
    // which puts "English" first because 'E' sorts before 'e'.
    return a < b;
}

} // namespace

LanguageList FillLanguageList(const std::string& programFolder, const std::string& languageName)
{
    namespace fs = std::filesystem;
    LanguageList list;
    std::error_code error;
    fs::directory_iterator it(LanguageFolder(programFolder), error);
    // An error while opening or advancing ends the loop, keeping the names gathered so far; a
    // missing folder therefore gives an empty list.
    for (; !error && it != fs::directory_iterator(); it.increment(error)) {
        const std::string file = it->path().filename().string();
        // The "<=" drops a file named just ".cw", which would give an empty language name.
        if (file.size() <= Extension.size() || !file.ends_with(Extension))
            continue;
        std::error_code statError;
        // A failed status check counts as not a regular file, so a dangling link is skipped.
        if (!it->is_regular_file(statError)) // follows links to files
            continue;
        list.Names.push_back(file.substr(0, file.size() - Extension.size()));
    }
    std::sort(list.Names.begin(), list.Names.end(), NameBefore);
    // The match is exact: "english" does not select "English", and Selected stays -1.
    const auto found = std::find(list.Names.begin(), list.Names.end(), languageName);
    if (found != list.Names.end())
        list.Selected = static_cast<int>(found - list.Names.begin());
    return list;
}
