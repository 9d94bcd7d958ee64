#include "settings/settings_files.h"

#include "settings/settings_record.h"
#include "settings/settings_strings.h"
#include "store/atomic_file.h"
#include "store/read_file.h"

#include <cerrno>

namespace {

void AddLine(std::string& report, const std::string& line)
{
    if (!report.empty())
        report += '\n';
    report += line;
}

std::string Quoted(const std::string& path)
{
    return "\"" + path + "\"";
}

} // namespace

SettingsFileResult LoadSettings(AppSettings& settings, const std::string& dataFolder,
                                const AppSettings& fallback)
{
    SettingsFileResult result;
    AppSettings loaded = fallback;

    const std::string recordPath = dataFolder + SettingsFileName;
    std::string bytes;
    const FileError recordError = ReadFileBytes(recordPath, bytes);
    if (recordError.Failed()) {
        AddLine(result.Report, "Could not read the settings from " + Quoted(recordPath) + " (" +
                                   recordError.Message + "). The default settings are used.");
    } else if (bytes.size() < static_cast<std::size_t>(SettingsRecordSize)) {
        DecodeSettingsRecord(bytes, loaded);
        AddLine(result.Report, "The settings file " + Quoted(recordPath) + " is damaged (" +
                                   std::to_string(bytes.size()) + " of " +
                                   std::to_string(SettingsRecordSize) +
                                   " bytes). The settings it lacks were set to their defaults.");
    } else {
        DecodeSettingsRecord(bytes, loaded);
    }

    const std::string stringsPath = dataFolder + SettingsStringsFileName;
    const FileError stringsError = ReadFileBytes(stringsPath, bytes);
    if (stringsError.Failed() && stringsError.Code != ENOENT) {
        AddLine(result.Report, "Could not read the settings from " + Quoted(stringsPath) + " (" +
                                   stringsError.Message +
                                   "). The language, calendar font and birthday sound are left empty.");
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
    } files[] = {
        {dataFolder + SettingsFileName, EncodeSettingsRecord(settings)},
        {dataFolder + SettingsStringsFileName, EncodeSettingsStrings(settings)},
    };
    for (const auto& file : files) {
        const FileError error = WriteFileAtomically(file.Path, file.Bytes);
        if (error.Failed())
            AddLine(result.Report, "Could not save the settings to " + Quoted(file.Path) + " (" +
                                       error.Message + ").");
    }
    return result;
}
