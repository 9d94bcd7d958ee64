/*
 * Tests the wallpaper list file. ReadWallpaperList returns trimmed lines as items plus an error
 * state, and WriteWallpaperList ends each item with CR LF. A missing file reads as an empty list,
 * while a folder gives an error.
 */
#include "temp_folder.h"
#include "tools/wallpaper_list.h"

#include <gtest/gtest.h>

namespace {

TEST(WallpaperList, ReadsTrimmedLinesAndWritesCrLf)
{
    TempFolder tmp;
    const std::string path = tmp / "Wallpaper.cw";
    struct Case {
        const char* file;
        std::vector<std::string> items;
    } cases[] = {
        {"", {}},
        {"  /a.jpg  \r\n/b.png\n", {"/a.jpg", "/b.png"}},
        {"/a.jpg\r\n\r\n\t/c d.bmp", {"/a.jpg", "", "/c d.bmp"}}, // an empty line is an empty entry
        {"/a.jpg\r/b.jpg\x1a/ignored.jpg", {"/a.jpg", "/b.jpg"}},
    };
    for (const Case& c : cases) {
        WriteBytes(path, c.file);
        // A lone CR also ends a line, and a \x1a byte stops reading, so nothing after it becomes
        // an item.
        const WallpaperListRead read = ReadWallpaperList(path);
        EXPECT_FALSE(read.Error.Failed()) << c.file;
        EXPECT_EQ(read.Items, c.items) << c.file;
    }

    ASSERT_FALSE(WriteWallpaperList(path, {"/a.jpg", "", "/c d.bmp"}).Failed());
    // An empty item still gets its own CR LF, so reading the file back keeps it.
    EXPECT_EQ(ReadBytes(path), "/a.jpg\r\n\r\n/c d.bmp\r\n");
}

TEST(WallpaperList, MissingFileIsAnEmptyListAndAFolderIsAnError)
{
    TempFolder tmp;
    const WallpaperListRead missing = ReadWallpaperList(tmp / "Wallpaper.cw");
    EXPECT_FALSE(missing.Error.Failed());
    EXPECT_TRUE(missing.Items.empty());

    const WallpaperListRead folder = ReadWallpaperList(tmp.Path());
    EXPECT_TRUE(folder.Error.Failed());
}

} // namespace
