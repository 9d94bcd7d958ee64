#pragma once

#include <functional>
#include <string>

// Whether a sound, voice or picture file is there to be played or shown. The
// rules take it as a parameter so tests decide which files exist.
using FileExistsFn = std::function<bool(const std::string& path)>;

// A regular file (or a link to one) at path that can be opened for reading;
// false for an empty path, a folder, a named pipe or device, or a path that
// cannot be opened. Checked without blocking (CheckReadableFile), so a sound
// that passes can be handed to the player without holding anything up.
bool IsExistingFile(const std::string& path);
