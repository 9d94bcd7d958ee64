#pragma once

#include "store/file_error.h"

#include <cstdint>
#include <string>

// The most each kind of file may hold, far above any real use: a larger one
// is damaged or not ours, and reading it whole could exhaust memory.
namespace ReadLimit {
inline constexpr std::uint64_t MiB = 1024 * 1024;
inline constexpr std::uint64_t ItemFile = 256 * MiB;
inline constexpr std::uint64_t SettingsFile = 1 * MiB;
inline constexpr std::uint64_t StringsFile = 1 * MiB;
inline constexpr std::uint64_t LanguageFile = 1 * MiB;
inline constexpr std::uint64_t WallpaperList = 4 * MiB; // some 40,000 paths
inline constexpr std::uint64_t HolidayFile = 4 * MiB;
inline constexpr std::uint64_t Picture = 256 * MiB;
} // namespace ReadLimit

// Reads a whole file into bytes (replacing what bytes held). On failure bytes
// is left empty and the error says why; a missing file gives ENOENT.
// The file is opened without blocking and read only when it is a regular
// file: a folder gives EISDIR, a named pipe or a device ENODEV. A file larger
// than limit is not read (FileError::TooLarge), nor is one that cannot be
// held in memory (ENOMEM).
FileError ReadFileBytes(const std::string& path, std::string& bytes, std::uint64_t limit);

// Whether path is a regular file this process can open for reading, found
// out the same way without reading it. For a file another program is to open
// by its path (a sound for the player), so that nothing it is handed can block.
FileError CheckReadableFile(const std::string& path);

// Refuses (FileError::TooLarge) a regular file at path above limit, so that
// a file that was never read is not replaced by what little was made of it.
// A missing file, or any other kind, passes.
FileError CheckWithinLimit(const std::string& path, std::uint64_t limit);
