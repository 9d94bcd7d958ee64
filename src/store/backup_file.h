#pragma once

#include "store/file_error.h"

#include <string>

// Keeps the current file at path beside it, under the first free name of
// "<path>.bak", "<path>.1.bak", "<path>.2.bak", ...; an existing backup is
// never overwritten. The copy is a second link to the same bytes where the
// file system allows it (so even a file we cannot read is kept), else a copy.
// For a symbolic link it is the file the link names that is kept.
// A missing file needs no backup and succeeds with an empty backupPath.
FileError BackUpFile(const std::string& path, std::string* backupPath = nullptr);
