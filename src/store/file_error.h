#pragma once

#include <cstdint>
#include <string>

// A failed file operation: the system error number and the text shown to the user.
struct FileError {
    int Code = 0; // errno; 0 = no error
    std::string Message;

    bool Failed() const { return Code != 0; }
    // The file was larger than what its kind may be (see TooLarge).
    bool IsTooLarge() const;

    // "File not found", "Invalid filename", "Too many open files",
    // "File access denied", "Disk full", or "I/O error %d (<system text>)".
    static FileError FromErrno(int code);

    // A file that is no regular file (a folder, a named pipe, a device): it
    // is never opened for reading, so it cannot hold the program up.
    static FileError NotRegular(bool folder);

    // A file above the size limit of its kind, named with both sizes.
    static FileError TooLarge(std::uint64_t size, std::uint64_t limit);
};
