/*
 * Readies the data folder and sweeps leftover temporary files from it and its "dat" folder.
 * RemoveStaleIn scans one folder, takes names IsTemporaryFileName accepts, skips those whose
 * writer pid is this process or still alive, and unlinks only regular files.
 */
#include "store/data_files.h"

#include "store/atomic_file.h"
#include "store/unique_fd.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <memory>

namespace {

bool IsRunning(int pid)
{
    // EPERM: it runs under another user; only ESRCH says it is gone.
    return ::kill(pid, 0) == 0 || errno != ESRCH;
}

int RemoveStaleIn(const std::string& folder)
{
    const std::unique_ptr<DIR, int (*)(DIR*)> dir(::opendir(folder.c_str()), ::closedir);
    if (!dir)
        return 0;
    int removed = 0;
    while (const dirent* entry = ::readdir(dir.get())) {
        int pid = 0;
        // A reused pid keeps a stale file until that process ends.
        if (!IsTemporaryFileName(entry->d_name, pid) || pid == ::getpid() || IsRunning(pid))
            continue;
        // The folder ends with '/', so plain concatenation gives the path.
        const std::string path = folder + entry->d_name;
        struct stat info {};
        // lstat, so a link or folder of that name is left alone.
        if (::lstat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) && ::unlink(path.c_str()) == 0)
            ++removed;
    }
    return removed;
}

} // namespace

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
    // Its count is ignored; cleaning never fails start-up.
    RemoveStaleTemporaries(dataFolder);
    return {};
}

int RemoveStaleTemporaries(const std::string& dataFolder)
{
    return RemoveStaleIn(dataFolder) + RemoveStaleIn(dataFolder + "dat/");
}
