#include "store/file_error.h"

#include <cerrno>
#include <cstring>

namespace {

std::string NumberedMessage(int code, const std::string& reason)
{
    return "I/O error " + std::to_string(code) + " (" + reason + ")";
}

// The system's own text, untranslated, so that reports read the same
// whatever the locale.
std::string SystemText(int code)
{
    const char* text = ::strerrordesc_np(code);
    return text ? text : "unknown error";
}

} // namespace

bool FileError::IsTooLarge() const
{
    return Code == EFBIG;
}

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
        return {code, NumberedMessage(code, SystemText(code))};
    }
}

FileError FileError::NotRegular(bool folder)
{
    if (folder)
        return FromErrno(EISDIR);
    // No error number says "not a regular file"; ENODEV is what reading a
    // device or pipe the program has no use for comes closest to.
    return {ENODEV, NumberedMessage(ENODEV, "Not a regular file")};
}

FileError FileError::TooLarge(std::uint64_t size, std::uint64_t limit)
{
    return {EFBIG, NumberedMessage(EFBIG, SystemText(EFBIG) + ": " + std::to_string(size) +
                                              " bytes, more than the " + std::to_string(limit) +
                                              " allowed")};
}
