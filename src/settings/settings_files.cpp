/*
 * Loads and saves the two settings files, the fixed binary record and the strings file, and
 * gathers every problem into one text report instead of failing. Loading starts from a copy of
 * fallback, decodes whatever the record holds, then the strings, and replaces settings only at the
 * end. Saving handles each file in turn: a size check, then for the record a backup of an
 * over-long file, then an atomic write. A failure on one file is reported and the loop goes on.
 */
#include "settings/settings_files.h"

#include "settings/settings_record.h"
#include "settings/settings_strings.h"
#include "store/atomic_file.h"
#include "store/backup_file.h"
#include "store/read_file.h"

#include <sys/stat.h>

#include <cerrno>

namespace {

void AddLine(std::string& report, const std::string& line)
{
    // The '\n' goes only between lines, so the report stays empty exactly when nothing went wrong.
    if (!report.empty())
        report += '\n';
    report += line;
}

std::string Quoted(const std::string& path)
{
    return "\"" + path + "\"";
}

// What a file too large to read says, so the user knows it was not replaced.
std::string LeftAsItIs(const FileError& error)
{
    return error.IsTooLarge() ? " The file is left as it is." : "";
}

// The size of a regular file at path; 0 for anything else.
std::uint64_t RegularFileSize(const std::string& path)
{
    struct stat info {};
    // A failed stat, a directory or a device all give 0, so KeepLongRecord makes no backup for
    // them.
    if (::stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode))
        return 0;
    return static_cast<std::uint64_t>(info.st_size);
}

// Before the first rewrite of a record longer than ours, the whole of it is
// kept: the bytes past the record are not ours and would be lost.
FileError KeepLongRecord(const std::string& path)
{
    // A file of 106 bytes or less needs no backup; for example, a 120-byte file gives 120 > 106,
    // so BackUpFile runs before the write.
    if (RegularFileSize(path) <= static_cast<std::uint64_t>(SettingsRecordSize))
        return {};
    return BackUpFile(path);
}

} // namespace

SettingsFileResult LoadSettings(AppSettings& settings, const std::string& dataFolder,
                                const AppSettings& fallback)
{
    SettingsFileResult result;
    // Decoding goes into this copy, so fields the record lacks keep fallback's values, and
    // settings is not touched until the end.
    AppSettings loaded = fallback;

    const std::string recordPath = dataFolder + SettingsFileName;
    std::string bytes;
    const FileError recordError = ReadFileBytes(recordPath, bytes, ReadLimit::SettingsFile);
    if (recordError.Failed()) {
        AddLine(result.Report, "Could not read the settings from " + Quoted(recordPath) + " (" +
                                   recordError.Message + "). The default settings are used." +
                                   LeftAsItIs(recordError));
    } else if (bytes.size() < static_cast<std::size_t>(SettingsRecordSize)) {
        // For example, 50 bytes hold 12 whole integers (48 bytes); the 13th, which is cut off, and
        // every field after it keep fallback's values.
        DecodeSettingsRecord(bytes, loaded);
        AddLine(result.Report, "The settings file " + Quoted(recordPath) + " is damaged (" +
                                   std::to_string(bytes.size()) + " of " +
                                   std::to_string(SettingsRecordSize) +
                                   " bytes). The settings it lacks were set to their defaults.");
    } else {
        DecodeSettingsRecord(bytes, loaded);
        // Only the first 106 bytes were decoded; the extra bytes are left on disk for SaveSettings
        // to back up.
        if (bytes.size() > static_cast<std::size_t>(SettingsRecordSize))
            AddLine(result.Report, "The settings file " + Quoted(recordPath) + " is longer than " +
                                       std::to_string(SettingsRecordSize) + " bytes (" +
                                       std::to_string(bytes.size()) +
                                       " bytes). Only the first " + std::to_string(SettingsRecordSize) +
                                       " are used; the whole file is kept beside it as a .bak"
                                       " copy before the settings are next saved.");
    }

    const std::string stringsPath = dataFolder + SettingsStringsFileName;
    // bytes is reused from the record read above.
    const FileError stringsError = ReadFileBytes(stringsPath, bytes, ReadLimit::StringsFile);
    // Only a missing "Str.cw" passes silently; every other failure adds a report line.
    if (stringsError.Failed() && stringsError.Code != ENOENT) {
        AddLine(result.Report, "Could not read the settings from " + Quoted(stringsPath) + " (" +
                                   stringsError.Message +
                                   "). The language, calendar font and birthday sound are left empty." +
                                   LeftAsItIs(stringsError));
    }
    DecodeSettingsStrings(bytes, loaded); // empty after a failed read

    settings = std::move(loaded);
    return result;
}

SettingsFileResult SaveSettings(const AppSettings& settings, const std::string& dataFolder)
{
    SettingsFileResult result;
    const struct {
        std::string Path;
        std::string Bytes;
        std::uint64_t Limit;
        bool IsRecord;
    } files[] = {
        {dataFolder + SettingsFileName, EncodeSettingsRecord(settings), ReadLimit::SettingsFile, true},
        {dataFolder + SettingsStringsFileName, EncodeSettingsStrings(settings), ReadLimit::StringsFile,
         false},
    };
    for (const auto& file : files) {
        // A file too large to have been read is not ours to replace.
        FileError error = CheckWithinLimit(file.Path, file.Limit);
        // The backup runs only for the record, and only after the size check passed; a failed
        // backup leaves error set, so the write below is skipped.
        if (!error.Failed() && file.IsRecord)
            error = KeepLongRecord(file.Path);
        if (!error.Failed())
            error = WriteFileAtomically(file.Path, file.Bytes);
        // Each failing file adds its own line, and the loop goes on, so a failed record does not
        // stop the strings file.
        if (error.Failed())
            AddLine(result.Report, "Could not save the settings to " + Quoted(file.Path) + " (" +
                                       error.Message + ")." + LeftAsItIs(error));
    }
    return result;
}
