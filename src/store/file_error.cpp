#include "store/file_error.h"

#include <cerrno>

FileError FileError::FromErrno(int code)
{
    switch (code) {
    case 0:
        return {};
    case ENOENT:
        return {code, "File not found"};
    case ENAMETOOLONG:
    case EINVAL:
        return {code, "Invalid filename"};
    case EMFILE:
    case ENFILE:
        return {code, "Too many open files"};
    case EACCES:
    case EPERM:
    case EROFS:
        return {code, "File access denied"};
    case ENOSPC:
    case EDQUOT:
        return {code, "Disk full"};
    default:
        return {code, "I/O error " + std::to_string(code)};
    }
}
