/*
 * Reads and writes the wallpaper list file. ReadWallpaperList loads the bytes up to
 * ReadLimit::WallpaperList and splits them into trimmed lines, and WriteWallpaperList joins the
 * entries with CR LF and replaces the whole file atomically.
 */
#include "tools/wallpaper_list.h"

#include "store/atomic_file.h"
#include "store/read_file.h"
#include "store/text_lines.h"

#include <cerrno>
#include <new>

std::vector<std::string> ParseWallpaperList(std::string_view bytes)
{
    std::vector<std::string> items;
    TextLines lines(bytes);
    std::string_view line;
    while (lines.Next(line))
        items.emplace_back(TrimControls(line));
    return items;
}

std::string FormatWallpaperList(const std::vector<std::string>& items)
{
    std::string bytes;
    for (const std::string& item : items) {
        bytes += item;
        bytes += "\r\n";
    }
    return bytes;
}

WallpaperListRead ReadWallpaperList(const std::string& path)
{
    WallpaperListRead result;
    std::string bytes;
    const FileError error = ReadFileBytes(path, bytes, ReadLimit::WallpaperList);
    // A missing file is checked before Failed(), so it gives an empty list with no error set, and
    // the caller may then write a new file.
    if (error.Code == ENOENT)
        return result;
    if (error.Failed()) {
        result.Error = error;
        return result;
    }
    try {
        result.Items = ParseWallpaperList(bytes);
    } catch (const std::bad_alloc&) {
        // The items are cleared so that a failed parse never hands back a partial list alongside
        // its error.
        result.Items.clear();
        result.Error = FileError::FromErrno(ENOMEM);
    }
    return result;
}

FileError WriteWallpaperList(const std::string& path, const std::vector<std::string>& items)
{
    return WriteFileAtomically(path, FormatWallpaperList(items));
}
