#include "tools/wallpaper_list.h"

#include "store/atomic_file.h"
#include "store/read_file.h"
#include "store/text_lines.h"

#include <cerrno>
#include <new>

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
    try {
        while (lines.Next(line))
            result.Items.emplace_back(TrimControls(line));
    } catch (const std::bad_alloc&) {
        std::vector<std::string>().swap(result.Items);
        result.Error = FileError::FromErrno(ENOMEM);
    }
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
