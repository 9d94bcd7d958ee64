#include "store/read_file.h"

#include "store/unique_fd.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <new>
#include <stdexcept>

namespace {

// Opens path for reading without ever waiting: O_NONBLOCK makes the open of
// a named pipe with no writer return at once, and the type is checked on the
// open descriptor, so a file swapped in meanwhile is caught too.
FileError OpenRegular(const std::string& path, UniqueFd& fd, struct stat& info)
{
    fd = UniqueFd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (!fd.Valid())
        return FileError::FromErrno(errno);
    if (::fstat(fd.Get(), &info) != 0)
        return FileError::FromErrno(errno);
    if (!S_ISREG(info.st_mode))
        return FileError::NotRegular(S_ISDIR(info.st_mode));
    return {};
}

FileError ReadAll(int fd, std::uint64_t knownSize, std::uint64_t limit, std::string& bytes)
{
    // Read to the end rather than trusting the size: the file may grow under
    // us. One byte more than the limit is enough to know it was passed.
    std::size_t used = 0;
    bytes.resize(static_cast<std::size_t>(knownSize > 0 ? knownSize + 1 : 4096));
    for (;;) {
        if (used == bytes.size()) {
            if (used > limit)
                return FileError::TooLarge(used, limit);
            bytes.resize(static_cast<std::size_t>(std::min<std::uint64_t>(bytes.size() * 2, limit + 1)));
        }
        const ssize_t got = ::read(fd, bytes.data() + used, bytes.size() - used);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return FileError::FromErrno(errno);
        if (got == 0)
            break;
        used += static_cast<std::size_t>(got);
    }
    if (used > limit)
        return FileError::TooLarge(used, limit);
    bytes.resize(used);
    return {};
}

} // namespace

FileError ReadFileBytes(const std::string& path, std::string& bytes, std::uint64_t limit)
{
    bytes.clear();
    UniqueFd fd;
    struct stat info {};
    if (FileError error = OpenRegular(path, fd, info); error.Failed())
        return error;
    const auto size = static_cast<std::uint64_t>(info.st_size);
    if (size > limit)
        return FileError::TooLarge(size, limit);

    FileError error;
    try {
        error = ReadAll(fd.Get(), size, limit, bytes);
    } catch (const std::bad_alloc&) {
        error = FileError::FromErrno(ENOMEM);
    } catch (const std::length_error&) {
        error = FileError::FromErrno(ENOMEM);
    }
    if (error.Failed())
        std::string().swap(bytes); // give the memory back, not just the length
    return error;
}

FileError CheckReadableFile(const std::string& path)
{
    UniqueFd fd;
    struct stat info {};
    return OpenRegular(path, fd, info);
}

FileError CheckWithinLimit(const std::string& path, std::uint64_t limit)
{
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode))
        return {};
    const auto size = static_cast<std::uint64_t>(info.st_size);
    return size > limit ? FileError::TooLarge(size, limit) : FileError{};
}
