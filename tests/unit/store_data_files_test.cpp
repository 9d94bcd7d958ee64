#include "store/data_files.h"
#include "temp_folder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

namespace {

using ::testing::ElementsAre;

TEST(PrepareDataFiles, CreatesTheFolderAndEmptyFiles)
{
    TempFolder folder;
    ASSERT_FALSE(PrepareDataFiles(folder.Path()).Failed());
    EXPECT_THAT(folder.Names(), ElementsAre("Str.cw", "Wallpaper.cw", "dat"));
    EXPECT_THAT(folder.Names("dat"), ElementsAre("Birthday.cw", "Everyday.cw", "Remind.cw"));
    for (const char* name : {"Str.cw", "Wallpaper.cw", "dat/Remind.cw", "dat/Everyday.cw", "dat/Birthday.cw"})
        EXPECT_EQ(std::filesystem::file_size(folder / name), 0u) << name;
}

TEST(PrepareDataFiles, LeavesExistingFilesAlone)
{
    TempFolder folder;
    std::filesystem::create_directory(folder / "dat");
    WriteBytes(folder / "Str.cw", "three\r\nlines\r\n");
    WriteBytes(folder / "dat/Remind.cw", "2006\t3\t7\t9\t5\t\tDentist\t\r\n");

    ASSERT_FALSE(PrepareDataFiles(folder.Path()).Failed());
    EXPECT_EQ(ReadBytes(folder / "Str.cw"), "three\r\nlines\r\n");
    EXPECT_EQ(ReadBytes(folder / "dat/Remind.cw"), "2006\t3\t7\t9\t5\t\tDentist\t\r\n");
    EXPECT_EQ(std::filesystem::file_size(folder / "dat/Birthday.cw"), 0u);
}

TEST(PrepareDataFiles, StopsAtTheFirstError)
{
    TempFolder folder;
    EXPECT_EQ(PrepareDataFiles(folder / "missing/").Message, "File not found");

    // "dat" taken by a plain file: the files beside it are made, then the
    // first one inside it fails.
    WriteBytes(folder / "dat", "");
    EXPECT_EQ(PrepareDataFiles(folder.Path()).Message, "I/O error 20 (Not a directory)");
    EXPECT_THAT(folder.Names(), ElementsAre("Str.cw", "Wallpaper.cw", "dat"));
}

} // namespace
