/*
 * Tests BackUpFile, which copies a data file to the first unused name among path.bak, path.1.bak,
 * path.2.bak and so on, never overwriting an earlier backup. It reports the chosen name through an
 * optional pointer argument. The copy must not change when the original is later replaced by a
 * rename, and the backup of a symbolic link is a real file named after the link.
 */
#include "store/backup_file.h"
#include "temp_folder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

namespace {

using ::testing::ElementsAre;

TEST(BackUpFile, TakesTheFirstFreeNameAndNeverOverwrites)
{
    TempFolder folder;
    const std::string path = folder / "Remind.cw";
    WriteBytes(path, "original");
    // With .bak and .2.bak taken, the free names in order are .1.bak and then .3.bak.
    WriteBytes(path + ".bak", "from an earlier run");
    WriteBytes(path + ".2.bak", "also earlier");

    std::string backup;
    ASSERT_FALSE(BackUpFile(path, &backup).Failed());
    EXPECT_EQ(backup, path + ".1.bak");
    EXPECT_EQ(ReadBytes(path + ".1.bak"), "original");

    ASSERT_FALSE(BackUpFile(path, &backup).Failed());
    EXPECT_EQ(backup, path + ".3.bak");

    EXPECT_EQ(ReadBytes(path + ".bak"), "from an earlier run");
    EXPECT_EQ(ReadBytes(path + ".2.bak"), "also earlier");
    // The original stays in place with its contents.
    EXPECT_EQ(ReadBytes(path), "original");
}

TEST(BackUpFile, BackupSurvivesTheFileBeingReplaced)
{
    // A hard link must not share later writes: the store replaces the file
    // by renaming a new one over it.
    TempFolder folder;
    const std::string path = folder / "Remind.cw";
    WriteBytes(path, "original");
    ASSERT_FALSE(BackUpFile(path).Failed());
    WriteBytes(path + ".new", "rewritten");
    ASSERT_EQ(std::rename((path + ".new").c_str(), path.c_str()), 0);
    EXPECT_EQ(ReadBytes(path + ".bak"), "original");
}

TEST(BackUpFile, MissingFileNeedsNoBackupAndAFolderCannotBeKept)
{
    TempFolder folder;
    std::string backup = "stale";
    // A missing file is no error, and the reported name is cleared to empty.
    EXPECT_FALSE(BackUpFile(folder / "Remind.cw", &backup).Failed());
    EXPECT_EQ(backup, "");

    std::filesystem::create_directory(folder / "Everyday.cw");
    EXPECT_EQ(BackUpFile(folder / "Everyday.cw").Message, "I/O error 21 (Is a directory)");
    // The folder is left alone and no backup entry appears.
    EXPECT_THAT(folder.Names(), ElementsAre("Everyday.cw"));
}

TEST(BackUpFile, ALinkedFileKeepsWhatTheLinkNames)
{
    TempFolder folder;
    std::filesystem::create_directory(folder / "real");
    WriteBytes(folder / "real/Remind.cw", "original");
    std::filesystem::create_symlink("real/Remind.cw", folder / "dat");
    const std::string link = folder / "dat";

    std::string backup;
    ASSERT_FALSE(BackUpFile(link, &backup).Failed());
    // The backup is named from the link's path, not from the real file's path.
    EXPECT_EQ(backup, link + ".bak");
    EXPECT_FALSE(std::filesystem::is_symlink(backup)) << "a link to the file would follow its rewrites";
    WriteBytes(folder / "real/Remind.cw.new", "rewritten");
    std::filesystem::rename(folder / "real/Remind.cw.new", folder / "real/Remind.cw");
    EXPECT_EQ(ReadBytes(backup), "original");
}

} // namespace
