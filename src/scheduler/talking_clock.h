#pragma once

#include "scheduler/file_exists.h"
#include "settings/app_settings.h"

#include <optional>
#include <string>

// The recording for a full hour of the 24-hour clock: "voice/07.wav".
// programFolder ends with '/'.
std::string VoicePathForHour(const std::string& programFolder, int hour);

// Played once, at the very first start.
std::string WelcomeVoicePath(const std::string& programFolder);

// Whether hour lies in the range from..to, both included. The range does
// not run over midnight: one whose start is after its end holds no hour.
bool TalkRangeIncludes(int from, int to, int hour);

// The full hour is announced when Talk is on, its recording exists and, with
// TalkAtTime, the hour lies in TalkFrom..TalkTo. Returns the file to play on
// the shared player, or nothing for silence.
std::optional<std::string> SayTime(const AppSettings& settings, int hour,
                                   const std::string& programFolder, const FileExistsFn& exists);
