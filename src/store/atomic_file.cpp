#include "store/atomic_file.h"

#include "store/unique_fd.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>

namespace {

std::string FolderOf(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// The file a chain of symbolic links ends at (path itself when it is no
// link). A dangling link gives the path it names, so the write creates it.
std::string FollowLinks(std::string path)
{
    for (int hop = 0; hop < 40; ++hop) {
        struct stat info {};
        if (::lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode))
            return path;
        std::string target(static_cast<std::size_t>(info.st_size > 0 ? info.st_size : 4096), '\0');
        const ssize_t length = ::readlink(path.c_str(), target.data(), target.size());
        if (length < 0)
            return path;
        target.resize(static_cast<std::size_t>(length));
        path = target.starts_with('/') ? target : FolderOf(path) + "/" + target;
    }
    return path; // a loop: the rename reports it
}

// Creates a temporary file beside path that no other writer uses: 0, or the
// errno of the failure.
int CreateTemporary(const std::string& path, std::string& tempPath, UniqueFd& fd)
{
    static std::atomic<unsigned> counter{0};
    int error = EEXIST;
    for (int attempt = 0; attempt < 100 && error == EEXIST; ++attempt) {
        tempPath = path + ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(counter++);
        fd = UniqueFd(::open(tempPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
        error = fd.Valid() ? 0 : errno;
    }
    return error;
}

// 0, or the errno of the first failing write.
int WriteAll(int fd, std::string_view bytes, const WriteStep& write)
{
    while (!bytes.empty()) {
        const ssize_t done = write(fd, bytes.data(), bytes.size());
        if (done < 0 && errno == EINTR)
            continue;
        if (done < 0)
            return errno;
        if (done == 0)
            return EIO; // no progress and no reason: do not spin
        bytes.remove_prefix(static_cast<std::size_t>(done));
    }
    return 0;
}

int SyncFolder(const std::string& folder)
{
    UniqueFd fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!fd.Valid())
        return errno;
    // Some file systems cannot sync a folder; the rename is done all the same.
    if (::fsync(fd.Get()) != 0 && errno != EINVAL)
        return errno;
    return 0;
}

bool AllDigits(std::string_view text)
{
    if (text.empty() || text.size() > 10)
        return false;
    for (const char c : text) {
        if (c < '0' || c > '9')
            return false;
    }
    return true;
}

} // namespace

bool IsTemporaryFileName(std::string_view fileName, int& writerPid)
{
    const std::size_t mark = fileName.rfind(".tmp-");
    if (mark == std::string_view::npos || mark == 0)
        return false;
    const std::string_view numbers = fileName.substr(mark + 5);
    const std::size_t dash = numbers.find('-');
    if (dash == std::string_view::npos)
        return false;
    const std::string_view pid = numbers.substr(0, dash);
    if (!AllDigits(pid) || !AllDigits(numbers.substr(dash + 1)))
        return false;
    const long long value = std::stoll(std::string(pid));
    if (value <= 0 || value > 0x7fffffff)
        return false;
    writerPid = static_cast<int>(value);
    return true;
}

FileError WriteFileAtomically(const std::string& path, std::string_view bytes)
{
    return WriteFileAtomically(path, [bytes](const ByteSink& sink) { sink(bytes); });
}

FileError WriteFileAtomically(const std::string& path, const ByteProducer& produce)
{
    return WriteFileAtomically(path, produce, ::write);
}

FileError WriteFileAtomically(const std::string& linkOrPath, const ByteProducer& produce,
                              const WriteStep& write)
{
    // A file kept as a symbolic link is rewritten where it really is, so the
    // link stays and the rename is still within one folder.
    const std::string path = FollowLinks(linkOrPath);
    std::string tempPath;
    UniqueFd fd;
    if (const int error = CreateTemporary(path, tempPath, fd); error != 0)
        return FileError::FromErrno(error);

    struct stat old {};
    if (::stat(path.c_str(), &old) == 0 && S_ISREG(old.st_mode))
        ::fchmod(fd.Get(), old.st_mode & 07777); // keep the user's choice; best effort

    int error = 0;
    produce([&](std::string_view piece) {
        if (error == 0)
            error = WriteAll(fd.Get(), piece, write);
    });
    if (error == 0 && ::fsync(fd.Get()) != 0)
        error = errno;
    const int closeError = fd.Close();
    if (error == 0)
        error = closeError;
    if (error == 0 && ::rename(tempPath.c_str(), path.c_str()) != 0)
        error = errno;
    if (error != 0) {
        ::unlink(tempPath.c_str());
        return FileError::FromErrno(error);
    }
    // The new file is in place; a failing folder sync still says the change
    // may not survive a crash, so it is reported.
    return FileError::FromErrno(SyncFolder(FolderOf(path)));
}
