#pragma once

#include "store/file_error.h"

#include <string>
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
// an empty line is an empty entry. A missing file is an empty list.
WallpaperListRead ReadWallpaperList(const std::string& path);

// Replaces the file with the whole list, atomically.
FileError WriteWallpaperList(const std::string& path, const std::vector<std::string>& items);
