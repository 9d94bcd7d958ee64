// Every reader meets what a disk can hold besides plain files: a named pipe
// that nobody writes (which would block an ordinary open for good), a folder,
// and a sparse file far larger than memory. Each is reported like an
// unreadable file, nothing waits, and nothing is rewritten over it.

#include "scheduler/file_exists.h"
#include "settings/language_file.h"
#include "settings/settings_files.h"
#include "store/data_files.h"
#include "store/item_store.h"
#include "store/read_file.h"
#include "temp_folder.h"
#include "tools/wallpaper_list.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <functional>
#include <ostream>

namespace {

using ::testing::HasSubstr;

// 64 << 30 is 68719476736, the size quoted in the expected messages; ftruncate gives the file that
// length without writing any data.
constexpr std::uint64_t kSparseSize = 64ULL << 30; // 64 GB, holding no blocks

// Ends the test binary should a reader block, so a hang shows as a failure
// instead of a test run that never ends.
class Watchdog {
public:
    // alarm(30) raises SIGALRM after 30 seconds, whose default action ends the process; the
    // destructor cancels it once the test is done.
    Watchdog() { ::alarm(30); }
    ~Watchdog() { ::alarm(0); }
};

void MakeFifo(const std::string& path)
{
    ::unlink(path.c_str());
    // Any earlier entry of that name is unlinked first, because mkfifo fails on an existing path.
    ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0) << path;
}

void MakeSparse(const std::string& path, std::uint64_t size)
{
    // O_TRUNC followed by ftruncate to the size leaves a file of exactly that length with no data
    // blocks written.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    ASSERT_GE(fd, 0) << path;
    ASSERT_EQ(::ftruncate(fd, off_t(size)), 0) << path;
    ::close(fd);
}

std::uint64_t SizeOf(const std::string& path)
{
    struct stat info {};
    // stat follows links and reports the apparent size, which a sparse file has even though it
    // holds no blocks.
    EXPECT_EQ(::stat(path.c_str(), &info), 0) << path;
    return std::uint64_t(info.st_size);
}

bool IsFifo(const std::string& path)
{
    struct stat info {};
    // lstat checks the path itself, so a link is not taken for the FIFO it points at.
    return ::lstat(path.c_str(), &info) == 0 && S_ISFIFO(info.st_mode);
}

std::string Joined(const std::vector<std::string>& lines)
{
    std::string all;
    for (const std::string& line : lines)
        all += line + "\n";
    return all;
}

TEST(ReadFileBytes, ReadsOnlyRegularFilesWithoutBlocking)
{
    Watchdog watchdog;
    TempFolder folder;
    MakeFifo(folder / "pipe");
    std::string bytes = "stale";

    // Opening a FIFO for reading waits for a writer, so ReadFileBytes must check the file type
    // without blocking, and the watchdog turns a wait into a failure.
    const FileError pipe = ReadFileBytes(folder / "pipe", bytes, ReadLimit::ItemFile);
    EXPECT_EQ(pipe.Message, "I/O error 19 (Not a regular file)");
    EXPECT_EQ(bytes, "");
    EXPECT_EQ(ReadFileBytes(folder.Path(), bytes, ReadLimit::ItemFile).Message,
              "I/O error 21 (Is a directory)");
    // /dev/zero is a character device that never ends, and it must be refused with ENODEV instead
    // of being read.
    EXPECT_EQ(ReadFileBytes("/dev/zero", bytes, ReadLimit::ItemFile).Code, ENODEV);

    // A FIFO, a folder and a character device are each refused, while a missing file reports
    // ENOENT.
    for (const std::string& path : {folder / "pipe", folder.Path(), std::string("/dev/null")})
        EXPECT_TRUE(CheckReadableFile(path).Failed()) << path;
    WriteBytes(folder / "plain", "x");
    EXPECT_FALSE(CheckReadableFile(folder / "plain").Failed());
    EXPECT_EQ(CheckReadableFile(folder / "missing").Code, ENOENT);
    // The player's check, so a sound that is a pipe never reaches the back end.
    EXPECT_FALSE(IsExistingFile(folder / "pipe"));
    EXPECT_TRUE(IsExistingFile(folder / "plain"));
}

TEST(ReadFileBytes, AFileAboveItsLimitIsNotReadAndNamesBothSizes)
{
    TempFolder folder;
    std::string bytes;
    WriteBytes(folder / "ten", "0123456789");
    // A file exactly at its limit is read, so the limit is inclusive.
    EXPECT_FALSE(ReadFileBytes(folder / "ten", bytes, 10).Failed());
    EXPECT_EQ(bytes, "0123456789");

    const FileError over = ReadFileBytes(folder / "ten", bytes, 9);
    EXPECT_TRUE(over.IsTooLarge());
    EXPECT_EQ(over.Message, "I/O error 27 (File too large: 10 bytes, more than the 9 allowed)");
    EXPECT_EQ(bytes, "");

    MakeSparse(folder / "huge", kSparseSize);
    EXPECT_EQ(ReadFileBytes(folder / "huge", bytes, ReadLimit::ItemFile).Message,
              "I/O error 27 (File too large: 68719476736 bytes, more than the 268435456 allowed)");
    // CheckWithinLimit reports a missing file as no failure; only an oversized one fails.
    EXPECT_TRUE(CheckWithinLimit(folder / "huge", ReadLimit::ItemFile).IsTooLarge());
    EXPECT_FALSE(CheckWithinLimit(folder / "ten", 10).Failed());
    EXPECT_FALSE(CheckWithinLimit(folder / "missing", 10).Failed());
}

// One reader of the program: the file it reads under the folder, and what it
// reports about it (empty when nothing).
struct Reader {
    const char* Name;
    std::string File;
    std::function<std::string(const std::string& folder)> Read;
};

// gtest calls this to name a parameter in failure output, instead of printing its raw bytes.
void PrintTo(const Reader& reader, std::ostream* out)
{
    *out << reader.Name;
}

// The settings record and the string file both load through LoadSettings, and each test breaks a
// different one of its files.
const Reader kReaders[] = {
    {"item file", "dat/Birthday.cw",
     [](const std::string& folder) { return Joined(ItemStore(folder).LoadAll()); }},
    {"settings record", "Settings.cw",
     [](const std::string& folder) {
         AppSettings settings;
         return LoadSettings(settings, folder, FirstStartSettings(folder, 9, 0)).Report;
     }},
    {"string file", "Str.cw",
     [](const std::string& folder) {
         AppSettings settings;
         return LoadSettings(settings, folder, FirstStartSettings(folder, 9, 0)).Report;
     }},
    {"language file", "language/Test.cw",
     [](const std::string& folder) { return LoadLanguageFile(folder, "Test").Report; }},
    {"wallpaper list", "Wallpaper.cw",
     [](const std::string& folder) { return ReadWallpaperList(folder + "Wallpaper.cw").Error.Message; }},
};

class EveryReader : public ::testing::TestWithParam<Reader> {
protected:
    // Every file the readers touch exists first in harmless form, so only the file a test replaces
    // can cause a report; Settings.cw gets a full-length record of zero bytes.
    void SetUp() override
    {
        ASSERT_FALSE(PrepareDataFiles(folder.Path()).Failed());
        std::filesystem::create_directory(folder / "language");
        WriteBytes(folder / "Settings.cw", std::string(106, '\0'));
    }

    TempFolder folder;
};

TEST_P(EveryReader, ANamedPipeIsReportedAndNothingWaits)
{
    Watchdog watchdog;
    const Reader& reader = GetParam();
    MakeFifo(folder / reader.File);
    EXPECT_THAT(reader.Read(folder.Path()), HasSubstr("I/O error 19 (Not a regular file)"));
    // The pipe must still be there, so no reader replaced it with a fresh file.
    EXPECT_TRUE(IsFifo(folder / reader.File));
}

TEST_P(EveryReader, ASparseFileOf64GigabytesIsReportedByNameAndSize)
{
    const Reader& reader = GetParam();
    MakeSparse(folder / reader.File, kSparseSize);
    EXPECT_THAT(reader.Read(folder.Path()), HasSubstr("File too large: 68719476736 bytes"));
    // The size is unchanged, so nothing was rewritten over the file.
    EXPECT_EQ(SizeOf(folder / reader.File), kSparseSize);
}

INSTANTIATE_TEST_SUITE_P(Readers, EveryReader, ::testing::ValuesIn(kReaders),
                         [](const auto& info) {
                             std::string name = info.param.Name;
                             std::erase(name, ' ');
                             return name;
                         });

TEST(ItemStoreLimits, AFileAboveItsLimitIsNeverRewrittenAndTheOthersLoad)
{
    TempFolder folder;
    ASSERT_FALSE(PrepareDataFiles(folder.Path()).Failed());
    WriteBytes(folder / "dat/Remind.cw", "2030\t1\t1\t9\t0\t\tDentist\t\r\n");
    MakeSparse(folder / "dat/Everyday.cw", kSparseSize);

    ItemStore store(folder.Path());
    // Only Everyday.cw is reported, and Remind.cw and Birthday.cw still load.
    EXPECT_THAT(store.LoadAll(),
                ::testing::ElementsAre("Everyday.cw: I/O error 27 (File too large: 68719476736 bytes, "
                                       "more than the 268435456 allowed); the file is left as it is"));
    EXPECT_EQ(store.RemindCount(), 1);

    // The item still goes into memory, but the save refuses to rewrite a file that could not be
    // read and returns the size error.
    const SaveOutcome refused = store.InsertEveryday(Everyday{1, 1, 1, 1, 1, 1, 1, 8, 0, "", "Walk"});
    EXPECT_TRUE(refused.Error.IsTooLarge());
    EXPECT_EQ(store.EverydayCount(), 1) << "the list in memory still takes the item";
    // The file is still the 64 GB sparse file, with no temporary or backup beside it in dat.
    EXPECT_EQ(SizeOf(folder / "dat/Everyday.cw"), kSparseSize);
    EXPECT_THAT(folder.Names("dat"), ::testing::ElementsAre("Birthday.cw", "Everyday.cw", "Remind.cw"));
    // Remind.cw loaded, so an insert there saves without error.
    EXPECT_FALSE(store.InsertRemind(Remind{2031, 1, 1, 9, 0, "", "Other", ""}).Error.Failed());
}

TEST(ItemStoreLimits, NoMemoryToHoldAFileLeavesItAsItIs)
{
    TempFolder folder;
    ASSERT_FALSE(PrepareDataFiles(folder.Path()).Failed());
    WriteBytes(folder / "dat/Remind.cw", "2030\t1\t1\t9\t0\t\tDentist\t\r\n");
    ItemFileOps ops;
    // Every read through these ops fails with ENOMEM, as if the file's bytes could not be held in
    // memory.
    ops.Read = [](const std::string&, std::string&) { return FileError::FromErrno(ENOMEM); };
    ItemStore store(folder.Path(), ops);
    EXPECT_THAT(store.LoadAll()[0], HasSubstr("Remind.cw: I/O error 12 (Cannot allocate memory)"));
    EXPECT_EQ(store.InsertRemind(Remind{2031, 1, 1, 9, 0, "", "New", ""}).Error.Code, ENOMEM);
    // The insert fails with the load's error, and the file keeps its bytes.
    EXPECT_EQ(ReadBytes(folder / "dat/Remind.cw"), "2030\t1\t1\t9\t0\t\tDentist\t\r\n");
}

TEST(SettingsLimits, FilesAboveTheirLimitAreNotReplacedAndTheOtherIsSaved)
{
    TempFolder folder;
    // Only Settings.cw is oversized, and Str.cw does not exist yet.
    MakeSparse(folder / "Settings.cw", kSparseSize);
    AppSettings settings = FirstStartSettings(folder.Path(), 9, 0);
    const SettingsFileResult saved = SaveSettings(settings, folder.Path());
    EXPECT_THAT(saved.Report, HasSubstr("Settings.cw\" (I/O error 27 (File too large: 68719476736 bytes"));
    EXPECT_THAT(saved.Report, HasSubstr("The file is left as it is."));
    EXPECT_EQ(SizeOf(folder / "Settings.cw"), kSparseSize);
    // Str.cw was still written, even though Settings.cw was refused.
    EXPECT_EQ(ReadBytes(folder / "Str.cw").empty(), false);
}

} // namespace
