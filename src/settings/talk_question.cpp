/*
 * The talking-clock question counts as pending when anything exists at a fixed name in the data
 * folder; the file's content is never written or read.
 */
#include "settings/talk_question.h"

#include "store/unique_fd.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

bool TalkQuestionPending(const std::string& dataFolder)
{
    struct stat info {};
    // lstat counts a link at the path even when it points nowhere.
    return ::lstat((dataFolder + TalkQuestionFileName).c_str(), &info) == 0;
}

FileError MarkTalkQuestionPending(const std::string& dataFolder)
{
    // O_NONBLOCK: whatever stands at the path, opening it must not wait.
    UniqueFd fd(::open((dataFolder + TalkQuestionFileName).c_str(),
                       O_WRONLY | O_CREAT | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC, 0666));
    if (!fd.Valid())
        return FileError::FromErrno(errno);
    return {};
}

FileError ClearTalkQuestionPending(const std::string& dataFolder)
{
    // A name that is already absent counts as cleared.
    if (::unlink((dataFolder + TalkQuestionFileName).c_str()) != 0 && errno != ENOENT)
        return FileError::FromErrno(errno);
    return {};
}
