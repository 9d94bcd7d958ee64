#pragma once

#include "store/file_error.h"

#include <string>

// The first start asks whether the talking clock should speak. Until that
// question is answered an empty marker file stands in the data folder, so
// that a start whose question was never answered (the session ended, the
// program was killed) asks again at the next start, although the settings
// file exists by then. dataFolder ends with '/'.
inline constexpr const char* TalkQuestionFileName = "TalkQuestion.pending";

bool TalkQuestionPending(const std::string& dataFolder);

// Puts the marker in place (an existing one is kept as it is).
FileError MarkTalkQuestionPending(const std::string& dataFolder);

// Removes the marker once the question is answered; a missing marker is no error.
FileError ClearTalkQuestionPending(const std::string& dataFolder);
