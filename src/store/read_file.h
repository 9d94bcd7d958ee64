#pragma once

#include "store/file_error.h"

#include <string>

// Reads a whole file into bytes (replacing what bytes held). On failure bytes
// is left empty and the error says why; a missing file gives ENOENT.
FileError ReadFileBytes(const std::string& path, std::string& bytes);
