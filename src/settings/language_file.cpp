/*
 * Finds, reads and parses a language file into a LanguageTable. The table starts as the built-in
 * English texts and is replaced only by a successful read. A name that could leave the language
 * folder is refused before any path is built. Read failures other than a missing file produce a
 * report for the user.
 */
#include "settings/language_file.h"

#include "settings/text_decoding.h"
#include "store/read_file.h"
#include "store/text_lines.h"

#include <cerrno>

namespace {

constexpr std::string_view Utf8Bom = "\xEF\xBB\xBF";

bool IsPlainFileName(const std::string& name)
{
    // The two-character view holds '/' and NUL. A plain const char* would end at the NUL, so a
    // name with an embedded NUL would slip past.
    return !name.empty() && name != "." && name != ".." &&
           name.find_first_of(std::string_view("/\0", 2)) == std::string::npos;
}

} // namespace

std::string LanguageFolder(const std::string& programFolder)
{
    return programFolder + "language/";
}

std::string LanguageFilePath(const std::string& programFolder, const std::string& languageName)
{
    return LanguageFolder(programFolder) + languageName + ".cw";
}

LanguageTable ParseLanguageText(std::string_view bytes)
{
    if (bytes.starts_with(Utf8Bom))
        bytes.remove_prefix(Utf8Bom.size());
    LanguageTable table;
    TextLines lines(bytes);
    std::string_view line;
    // Line n fills entry n - 1. The loop stops at 240 entries or the last line, whichever comes
    // first, and each line is decoded on its own.
    for (int entry = 0; entry < LanguageEntryCount && lines.Next(line); ++entry)
        table.SetEntry(entry, DecodeTextLine(line));
    return table;
}

LanguageLoadResult LoadLanguageFile(const std::string& programFolder,
                                    const std::string& languageName)
{
    LanguageLoadResult result;
    // Filled before any check, so every early return hands back English.
    result.Table = LanguageTable::BuiltInEnglish();
    if (!IsPlainFileName(languageName))
        return result;

    const std::string path = LanguageFilePath(programFolder, languageName);
    std::string bytes;
    const FileError error = ReadFileBytes(path, bytes, ReadLimit::LanguageFile);
    if (error.Failed()) {
        // A folder of that name is no language file either.
        const bool absent = error.Code == ENOENT || error.Code == ENOTDIR || error.Code == EISDIR;
        if (!absent)
            result.Report = "Could not read the language file \"" + path + "\" (" + error.Message +
                            "). The English texts are used.";
        return result;
    }
    result.Table = ParseLanguageText(bytes);
    result.Found = true;
    return result;
}
