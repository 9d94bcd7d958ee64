/*
 * Tests WriteFileAtomically, which replaces a file's bytes as a whole. The old file's mode is
 * kept, and a failed write leaves the old file whole with no temporary behind. Symbolic links are
 * written through to the file they name, and errors come back as a FileError carrying an errno
 * code and a message. The file also checks ReadFileBytes and the name form that
 * IsTemporaryFileName accepts for leftover temporaries.
 */
#include "store/atomic_file.h"
#include "store/read_file.h"
#include "temp_folder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cerrno>
#include <filesystem>

namespace {

using ::testing::ElementsAre;

// Each test gets a fresh temporary folder, and target is the file under test inside it.
class AtomicFile : public ::testing::Test {
protected:
    TempFolder folder;
    const std::string target = folder / "list.cw";
};

TEST_F(AtomicFile, ReplacesTheFileAndLeavesNothingElse)
{
    WriteBytes(target, "old contents that are longer\r\n");
    ASSERT_FALSE(WriteFileAtomically(target, "new\r\n").Failed());
    EXPECT_EQ(ReadBytes(target), "new\r\n");
    // Only list.cw remains, so whatever the write used on the way is gone.
    EXPECT_THAT(folder.Names(), ElementsAre("list.cw"));

    // An empty write still replaces the file, leaving it at zero bytes.
    ASSERT_FALSE(WriteFileAtomically(target, "").Failed());
    EXPECT_EQ(std::filesystem::file_size(target), 0u);
}

TEST_F(AtomicFile, KeepsTheModeOfTheReplacedFile)
{
    WriteBytes(target, "old");
    // A mode set by hand, so the check shows it was carried over to the new file and not left to
    // defaults.
    ASSERT_EQ(::chmod(target.c_str(), 0640), 0);
    ASSERT_FALSE(WriteFileAtomically(target, "new").Failed());
    struct stat info {};
    ASSERT_EQ(::stat(target.c_str(), &info), 0);
    // 07777 masks off the file-type bits, leaving the permission, setuid, setgid and sticky bits.
    EXPECT_EQ(info.st_mode & 07777, 0640u);
}

TEST_F(AtomicFile, FailedWriteLeavesTheOldFileWhole)
{
    const std::string old = "2006\t3\t7\t9\t5\t\tDentist\tBring the card\r\n";
    WriteBytes(target, old);
    // The first chunk goes through, then the disk is full.
    int calls = 0;
    // Injected write step: the first call writes half of what it is given, and every later call
    // fails with ENOSPC, like a disk filling mid-write.
    const WriteStep halfThenFull = [&](int fd, const void* data, size_t size) -> ssize_t {
        if (++calls == 1)
            return ::write(fd, data, size / 2);
        errno = ENOSPC;
        return -1;
    };

    const std::string bytes(10000, 'x');
    // This form takes a producer that pushes bytes into a sink, plus the write step to use.
    const FileError error = WriteFileAtomically(
        target, [&](const ByteSink& sink) { sink(bytes); }, halfThenFull);

    EXPECT_EQ(error.Code, ENOSPC);
    EXPECT_EQ(error.Message, "Disk full");
    EXPECT_EQ(ReadBytes(target), old);
    EXPECT_THAT(folder.Names(), ElementsAre("list.cw")); // the temporary file is gone
}

TEST_F(AtomicFile, ReportsRealFailuresAndCleansUp)
{
    WriteBytes(folder / "plain", "a file, not a folder");
    std::filesystem::create_directory(folder / "taken");
    // Four ways a write can fail: a missing parent folder, a parent that is a file, a target that
    // is a folder, and a single name of 300 characters.
    const struct {
        std::string path;
        const char* message;
    } cases[] = {
        {folder / "missing/list.cw", "File not found"},
        {folder / "plain/list.cw", "I/O error 20 (Not a directory)"}, // a path component is a file
        {folder / "taken", "I/O error 21 (Is a directory)"},          // the rename meets a folder
        {folder / std::string(300, 'n'), "Invalid filename"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(WriteFileAtomically(c.path, "bytes").Message, c.message) << c.path;
    // Only the two prepared entries remain and taken is still empty, so no failure left a
    // temporary behind.
    EXPECT_THAT(folder.Names(), ElementsAre("plain", "taken"));
    EXPECT_THAT(folder.Names("taken"), ElementsAre());
}

TEST_F(AtomicFile, ReadGivesTheBytesOrTheReason)
{
    // The NUL, 0x1A and 0xFF bytes and the CRLF must all come back unchanged.
    const std::string bytes("a\0b\x1A\xFF\r\n", 7);
    WriteBytes(target, bytes);
    // Prefilled so the test shows that the output is replaced on success and emptied on failure.
    std::string read = "stale";
    EXPECT_FALSE(ReadFileBytes(target, read, ReadLimit::ItemFile).Failed());
    EXPECT_EQ(read, bytes);

    EXPECT_EQ(ReadFileBytes(folder / "missing.cw", read, ReadLimit::ItemFile).Code, ENOENT);
    EXPECT_EQ(read, "");
    EXPECT_EQ(ReadFileBytes(folder.Path(), read, ReadLimit::ItemFile).Message, "I/O error 21 (Is a directory)");
}

TEST_F(AtomicFile, ALinkIsWrittenThroughToItsTarget)
{
    // A relative link, an absolute one, and a chain of both.
    std::filesystem::create_directory(folder / "elsewhere");
    const std::string real = folder / "elsewhere/Remind.cw";
    WriteBytes(real, "old");
    std::filesystem::create_symlink("elsewhere/Remind.cw", folder / "relative.cw");
    std::filesystem::create_symlink(real, folder / "absolute.cw");
    std::filesystem::create_symlink("relative.cw", folder / "chain.cw");

    // After each write, the link must still be a link and the real file must hold the new bytes;
    // renaming onto the link's own path would have turned it into a plain file.
    for (const char* name : {"relative.cw", "absolute.cw", "chain.cw"}) {
        ASSERT_FALSE(WriteFileAtomically(folder / name, std::string("new ") + name).Failed()) << name;
        EXPECT_TRUE(std::filesystem::is_symlink(folder / name)) << name;
        EXPECT_EQ(ReadBytes(real), std::string("new ") + name);
    }
    // No temporary is left beside the real file either.
    EXPECT_THAT(folder.Names("elsewhere"), ElementsAre("Remind.cw"));
    EXPECT_THAT(folder.Names(), ElementsAre("absolute.cw", "chain.cw", "elsewhere", "relative.cw"));

    // A link to a file not there yet makes the file where the link points.
    std::filesystem::create_symlink("elsewhere/Birthday.cw", folder / "dangling.cw");
    ASSERT_FALSE(WriteFileAtomically(folder / "dangling.cw", "made").Failed());
    EXPECT_TRUE(std::filesystem::is_symlink(folder / "dangling.cw"));
    EXPECT_EQ(ReadBytes(folder / "elsewhere/Birthday.cw"), "made");
}

// A name counts only as <something>.tmp-<pid>-<digits> with a positive pid that fits an int and
// nothing after the digits. The last .tmp- part decides, so "a.tmp-1-1.tmp-99-2" gives 99. On a
// non-match, pid must stay 0.
TEST(TemporaryFileName, OnlyOurOwnFormCounts)
{
    const struct {
        const char* name;
        int pid; // 0: not ours
    } cases[] = {
        {"Remind.cw.tmp-4242-0", 4242}, {"Settings.cw.tmp-7-123", 7}, {"a.tmp-1-1.tmp-99-2", 99},
        {"Remind.cw", 0}, {"Remind.cw.bak", 0}, {".tmp-5-1", 0}, {"Remind.cw.tmp-5", 0},
        {"Remind.cw.tmp--1", 0}, {"Remind.cw.tmp-5-", 0}, {"Remind.cw.tmp-x-1", 0},
        {"Remind.cw.tmp-0-1", 0}, {"Remind.cw.tmp-99999999999-1", 0}, {"Remind.cw.tmp-5-1.bak", 0},
    };
    for (const auto& c : cases) {
        int pid = 0;
        EXPECT_EQ(IsTemporaryFileName(c.name, pid), c.pid != 0) << c.name;
        EXPECT_EQ(pid, c.pid) << c.name;
    }
}

} // namespace
