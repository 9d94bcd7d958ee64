#pragma once

#include "store/file_error.h"

#include <string>
#include <string_view>
#include <vector>

// The wallpaper list file: one picture path per line, CR LF line ends.
struct WallpaperListRead {
    std::vector<std::string> Items;
    // Set when the file exists but cannot be read (a folder, a named pipe,
    // above ReadLimit::WallpaperList, no memory to hold it): the caller must
    // then not rewrite it.
    FileError Error;
};

// Every line becomes one entry, trimmed of blanks and control characters;
// an empty line is an empty entry.
std::vector<std::string> ParseWallpaperList(std::string_view bytes);
// The file's bytes for a list: each entry followed by CR LF.
std::string FormatWallpaperList(const std::vector<std::string>& items);

// ParseWallpaperList of the file; a missing file is an empty list.
WallpaperListRead ReadWallpaperList(const std::string& path);

// Replaces the file with the whole list, atomically.
FileError WriteWallpaperList(const std::string& path, const std::vector<std::string>& items);
