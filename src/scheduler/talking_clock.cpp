/*
 * Builds the paths of the talking clock's recordings under the program folder and decides whether
 * a full hour is spoken: SayTime checks the Talk switch, then the optional hour range, then that
 * the hour's recording exists.
 */
#include "scheduler/talking_clock.h"

#include "scheduler/two_digits.h"

std::string VoicePathForHour(const std::string& programFolder, int hour)
{
    return programFolder + "voice/" + TwoDigits(hour) + ".wav";
}

std::string WelcomeVoicePath(const std::string& programFolder)
{
    return programFolder + "voice/welcome.wav";
}

bool TalkRangeIncludes(int from, int to, int hour)
{
    // The range does not run over midnight: 22 to 6 announces no hour.
    return from <= hour && hour <= to;
}

std::optional<std::string> SayTime(const AppSettings& settings, int hour,
                                   const std::string& programFolder, const FileExistsFn& exists)
{
    if (!settings.Talk)
        return std::nullopt;
    // Without TalkAtTime every hour is spoken, whatever TalkFrom and TalkTo hold.
    if (settings.TalkAtTime && !TalkRangeIncludes(settings.TalkFrom, settings.TalkTo, hour))
        return std::nullopt;
    std::string path = VoicePathForHour(programFolder, hour);
    if (!exists(path))
        return std::nullopt;
    return path;
}
