#include "tools/wallpaper_list.h"

#include "store/atomic_file.h"
#include "store/read_file.h"
#include "store/text_lines.h"

#include <cerrno>

WallpaperListRead ReadWallpaperList(const std::string& path)
{
    WallpaperListRead result;
    std::string bytes;
    const FileError error = ReadFileBytes(path, bytes, ReadLimit::WallpaperList);
    if (error.Code == ENOENT)
        return result;
    if (error.Failed()) {
        result.Error = error;
        return result;
    }
    TextLines lines(bytes);
    std::string_view line;
    while (lines.Next(line))
        result.Items.emplace_back(TrimControls(line));
    return result;
}

FileError WriteWallpaperList(const std::string& path, const std::vector<std::string>& items)
{
    std::string bytes;
    for (const std::string& item : items) {
        bytes += item;
        bytes += "\r\n";
    }
    return WriteFileAtomically(path, bytes);
}
