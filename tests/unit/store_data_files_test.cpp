/*
 * Tests start-up preparation of the data folder. PrepareDataFiles creates the dat subfolder and
 * five empty files where they are missing, keeps existing contents, stops at the first error and
 * removes stale temporaries. RemoveStaleTemporaries deletes only files whose names have the
 * temporary form and carry the pid of a process that has ended.
 */
#include "store/data_files.h"
#include "temp_folder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

namespace {

using ::testing::ElementsAre;

TEST(PrepareDataFiles, CreatesTheFolderAndEmptyFiles)
{
    TempFolder folder;
    ASSERT_FALSE(PrepareDataFiles(folder.Path()).Failed());
    // Str.cw and Wallpaper.cw sit at the top level, and the three item files go inside dat.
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
    // The argument is a folder prefix ending in a slash; a missing folder fails before anything is
    // created.
    EXPECT_EQ(PrepareDataFiles(folder / "missing/").Message, "File not found");

    // "dat" taken by a plain file: the files beside it are made, then the
    // first one inside it fails.
    WriteBytes(folder / "dat", "");
    EXPECT_EQ(PrepareDataFiles(folder.Path()).Message, "I/O error 20 (Not a directory)");
    // Str.cw and Wallpaper.cw were made before the failure inside dat, and dat is still the plain
    // file.
    EXPECT_THAT(folder.Names(), ElementsAre("Str.cw", "Wallpaper.cw", "dat"));
}

// A pid that ran and is gone: a child that ended and was waited for.
int EndedPid()
{
    // The child exits at once, and waitpid reaps it, so its pid no longer names a running process.
    const pid_t child = ::fork();
    if (child == 0)
        ::_exit(0);
    int status = 0;
    ::waitpid(child, &status, 0);
    return int(child);
}

TEST(RemoveStaleTemporaries, RemovesOnlyOurTemporariesOfEndedWriters)
{
    TempFolder folder;
    ASSERT_FALSE(PrepareDataFiles(folder.Path()).Failed());
    const std::string ended = std::to_string(EndedPid());
    const std::string running = std::to_string(::getpid());
    // Three temporaries of the ended pid, in dat and at the top level, are the only files expected
    // to go.
    for (const std::string& name :
         {"dat/Remind.cw.tmp-" + ended + "-0", "dat/Birthday.cw.tmp-" + ended + "-17",
          "Settings.cw.tmp-" + ended + "-2"})
        WriteBytes(folder / name, "left by a killed save");
    // Each kept name breaks one rule: a live pid, a name that is not a temporary, a malformed
    // temporary name, or text after the counter.
    const std::string kept[] = {
        "dat/Remind.cw.tmp-" + running + "-3", // this process is still writing it
        "dat/Remind.cw.tmp-1-0",               // pid 1 always runs
        "dat/Remind.cw.bak", "dat/Remind.cw.1.bak", "dat/.tmp-" + ended + "-0",
        "dat/notes.tmp-" + ended, "dat/notes.tmp-" + ended + "-x", "dat/Remind.cw.tmp-" + ended + "-0.bak",
    };
    for (const std::string& name : kept)
        WriteBytes(folder / name, "kept");
    // A folder with a matching name is not a file and must survive.
    std::filesystem::create_directory(folder / ("Str.cw.tmp-" + ended + "-1"));

    // The return value is the count of files removed.
    EXPECT_EQ(RemoveStaleTemporaries(folder.Path()), 3);
    for (const std::string& name : kept)
        EXPECT_EQ(ReadBytes(folder / name), "kept") << name;
    EXPECT_TRUE(std::filesystem::is_directory(folder / ("Str.cw.tmp-" + ended + "-1")));
    // Only the three prepared data files and every kept name remain in dat.
    EXPECT_EQ(folder.Names("dat").size(), 3 + std::size(kept));
    EXPECT_THAT(folder.Names(), ElementsAre("Str.cw", "Str.cw.tmp-" + ended + "-1", "Wallpaper.cw", "dat"));

    // Start-up does it while preparing the files.
    WriteBytes(folder / ("dat/Everyday.cw.tmp-" + ended + "-9"), "");
    ASSERT_FALSE(PrepareDataFiles(folder.Path()).Failed());
    EXPECT_EQ(folder.Names("dat").count("Everyday.cw.tmp-" + ended + "-9"), 0u);
}

} // namespace
