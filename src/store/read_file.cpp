#include "store/read_file.h"

#include "store/unique_fd.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

FileError ReadFileBytes(const std::string& path, std::string& bytes)
{
    bytes.clear();
    UniqueFd fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (!fd.Valid())
        return FileError::FromErrno(errno);
    struct stat info {};
    if (::fstat(fd.Get(), &info) != 0)
        return FileError::FromErrno(errno);

    // Read to the end rather than trusting the size: the file may change
    // under us, and some files report no size at all.
    std::size_t used = 0;
    bytes.resize(info.st_size > 0 ? static_cast<std::size_t>(info.st_size) + 1 : 4096);
    for (;;) {
        if (used == bytes.size())
            bytes.resize(bytes.size() * 2);
        const ssize_t got = ::read(fd.Get(), bytes.data() + used, bytes.size() - used);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            const int error = errno;
            bytes.clear();
            return FileError::FromErrno(error);
        }
        if (got == 0)
            break;
        used += static_cast<std::size_t>(got);
    }
    bytes.resize(used);
    return {};
}
