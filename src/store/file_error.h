#pragma once

#include <string>

// A failed file operation: the system error number and the text shown to the user.
struct FileError {
    int Code = 0; // errno; 0 = no error
    std::string Message;

    bool Failed() const { return Code != 0; }

    // "File not found", "Invalid filename", "Too many open files",
    // "File access denied", "Disk full", or "I/O error %d".
    static FileError FromErrno(int code);
};
