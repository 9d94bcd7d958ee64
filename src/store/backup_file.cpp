/*
 * Backs up the file at path under the first unused numbered name, preferring a hard link
 * (following symbolic links) and falling back to reading the whole file and writing a new copy
 * when linking is not supported. Both ways create the backup name exclusively, so a taken name
 * moves the loop on to the next number and nothing is overwritten. Once linking proves
 * unsupported, the bytes are read once and reused for every later name.
 */
#include "store/backup_file.h"

#include "store/read_file.h"
#include "store/unique_fd.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <string_view>

namespace {

std::string BackupName(const std::string& path, int number)
{
    // Number 0 gives "<path>.bak", number 2 gives "<path>.2.bak".
    return number == 0 ? path + ".bak" : path + "." + std::to_string(number) + ".bak";
}

// Copies bytes into a file that must not exist yet: 0, EEXIST, or the error.
int WriteNewFile(const std::string& path, std::string_view bytes)
{
    UniqueFd fd(::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
    if (!fd.Valid())
        return errno;
    int error = 0;
    // A short write keeps the rest for the next turn, EINTR retries, and a write of zero becomes
    // EIO so the loop cannot spin.
    while (error == 0 && !bytes.empty()) {
        const ssize_t done = ::write(fd.Get(), bytes.data(), bytes.size());
        if (done > 0)
            bytes.remove_prefix(static_cast<std::size_t>(done));
        else if (done == 0 || errno != EINTR)
            error = done == 0 ? EIO : errno;
    }
    if (error == 0 && ::fsync(fd.Get()) != 0)
        error = errno;
    const int closeError = fd.Close();
    if (error == 0)
        error = closeError;
    // A partial copy is removed so the name is not left holding an incomplete backup.
    if (error != 0)
        ::unlink(path.c_str());
    return error;
}

bool LinkUnsupported(int error)
{
    // Errors where a hard link cannot be made here, EXDEV being a different file system; these
    // switch to copying.
    return error == EPERM || error == EOPNOTSUPP || error == EMLINK || error == ENOSYS || error == EXDEV;
}

} // namespace

FileError BackUpFile(const std::string& path, std::string* backupPath)
{
    if (backupPath)
        backupPath->clear();
    // Only ENOENT counts as missing; other access errors go on and surface from the link or read.
    if (::access(path.c_str(), F_OK) != 0 && errno == ENOENT)
        return {};

    bool useLink = true;
    std::string bytes;
    // Ends only on success or an error other than EEXIST.
    for (int number = 0;; ++number) {
        const std::string name = BackupName(path, number);
        int error = 0;
        // A symbolic link is followed: what must be kept is the file it
        // names, which the rewrite replaces, not the link.
        if (useLink && ::linkat(AT_FDCWD, path.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) != 0) {
            error = errno;
            if (LinkUnsupported(error)) {
                useLink = false;
                if (FileError read = ReadFileBytes(path, bytes, ReadLimit::ItemFile); read.Failed())
                    return read;
            }
        }
        if (!useLink)
            error = WriteNewFile(name, bytes);
        if (error == EEXIST)
            continue;
        if (error != 0)
            return FileError::FromErrno(error);
        if (backupPath)
            *backupPath = name;
        return {};
    }
}
