#include "store/data_files.h"

#include "store/unique_fd.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>

FileError PrepareDataFiles(const std::string& dataFolder)
{
    if (::mkdir((dataFolder + "dat").c_str(), 0700) != 0 && errno != EEXIST)
        return FileError::FromErrno(errno);

    for (const char* name : {"Str.cw", "Wallpaper.cw", "dat/Remind.cw", "dat/Everyday.cw",
                             "dat/Birthday.cw"}) {
        // O_EXCL: create only what is missing, never truncate.
        UniqueFd fd(::open((dataFolder + name).c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
        if (!fd.Valid() && errno != EEXIST)
            return FileError::FromErrno(errno);
    }
    return {};
}
