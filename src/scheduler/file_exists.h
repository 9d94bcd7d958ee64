#pragma once

#include <functional>
#include <string>

// Whether a sound, voice or picture file is there to be played or shown. The
// rules take it as a parameter so tests decide which files exist.
using FileExistsFn = std::function<bool(const std::string& path)>;

// A regular file (or a link to one) at path; false for an empty path, a
// folder, or a path that cannot be examined.
bool IsExistingFile(const std::string& path);
