/*
 * Tests ItemStore against a real temporary data folder. It loads the three item files into lists,
 * and each insert, replace or delete rewrites only the file of its own kind and reports the item's
 * index. Read, write and backup steps can be swapped through ItemFileOps to count calls or force
 * errors. A file that loaded with problems, or could not be read, is copied to a .bak file once
 * before its first rewrite. If that backup fails, the rewrite is held back until a later change
 * makes it. The fixture prepares the folder in SetUp, and Loaded builds a store whose load must
 * report nothing.
 */
#include "store/atomic_file.h"
#include "store/data_files.h"
#include "store/item_file_format.h"
#include "store/item_store.h"
#include "store/text_lines.h"
#include "temp_folder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// All these reminders share one time and one sound, so only the date orders them and only the
// title tells them apart.
Remind At(int year, int month, int day, const char* title)
{
    return Remind{year, month, day, 9, 0, "/snd/Bell.wav", title, ""};
}

std::vector<std::string> Titles(const std::vector<Remind>& items)
{
    std::vector<std::string> titles;
    for (const Remind& r : items)
        titles.push_back(r.Title);
    return titles;
}

// A data folder with the empty files start-up makes.
class ItemStoreFiles : public ::testing::Test {
protected:
    // Stops the test at once if the start-up files cannot be made.
    void SetUp() override { ASSERT_FALSE(PrepareDataFiles(folder.Path()).Failed()); }

    std::string Dat(const std::string& name) const { return folder / ("dat/" + name); }

    // A store that has loaded what the test wrote, with no problems met.
    ItemStore Loaded(ItemFileOps ops = {})
    {
        // Tests pass ops with Read, Write or BackUp set to count calls or inject errors. The store
        // is used otherwise as it comes.
        ItemStore store(folder.Path(), std::move(ops));
        EXPECT_THAT(store.LoadAll(), IsEmpty());
        return store;
    }

    TempFolder folder;
};

// Each kind's operations reach its own list and file and no other.
template <class Item> struct Kind;
template <> struct Kind<Remind> {
    // These member pointers let one typed test call the matching insert, delete, replace and list
    // accessor for each kind.
    static constexpr auto Insert = &ItemStore::InsertRemind;
    static constexpr auto Delete = &ItemStore::DeleteRemind;
    static constexpr auto Replace = &ItemStore::ReplaceRemind;
    static constexpr auto List = &ItemStore::Reminds;
    // Only the month varies, so a larger order sorts later.
    static Remind Make(int order) { return At(2006, order, 1, "r"); }
};
template <> struct Kind<Everyday> {
    static constexpr auto Insert = &ItemStore::InsertEveryday;
    static constexpr auto Delete = &ItemStore::DeleteEveryday;
    static constexpr auto Replace = &ItemStore::ReplaceEveryday;
    static constexpr auto List = &ItemStore::Everydays;
    // Only the eighth field varies; the test relies on a larger order sorting later.
    static Everyday Make(int order) { return Everyday{1, 0, 0, 0, 0, 0, 1, order, 0, "", "e"}; }
};
template <> struct Kind<Birthday> {
    static constexpr auto Insert = &ItemStore::InsertBirthday;
    static constexpr auto Delete = &ItemStore::DeleteBirthday;
    static constexpr auto Replace = &ItemStore::ReplaceBirthday;
    static constexpr auto List = &ItemStore::Birthdays;
    static Birthday Make(int order) { return Birthday{1980, order, 1, "", "b"}; }
};

template <class Item>
class EveryKind : public ItemStoreFiles {};
using Kinds = ::testing::Types<Remind, Everyday, Birthday>;
TYPED_TEST_SUITE(EveryKind, Kinds);

TYPED_TEST(EveryKind, ChangesRewriteOnlyTheirOwnFile)
{
    using K = Kind<TypeParam>;
    ItemStore store = this->Loaded();
    const std::string file = this->Dat(ItemFile<TypeParam>::Name);
    // The test expects this to follow the store's own list, so later checks see each change
    // without asking again.
    const auto& list = (store.*K::List)();

    // 5 goes into the empty list at 0, then 3 sorts before 5 and also lands at 0.
    EXPECT_EQ((store.*K::Insert)(K::Make(5)).Position, 0);
    EXPECT_EQ((store.*K::Insert)(K::Make(3)).Position, 0);
    EXPECT_EQ(ReadBytes(file), FormatItems(std::vector<TypeParam>{K::Make(3), K::Make(5)}));

    // Replacing index 0 (order 3) with order 7 moves the item behind 5, to index 1.
    const SaveOutcome replaced = (store.*K::Replace)(0, K::Make(7));
    EXPECT_EQ(replaced.Position, 1);
    EXPECT_FALSE(replaced.Error.Failed());
    EXPECT_EQ(list, (std::vector<TypeParam>{K::Make(5), K::Make(7)}));

    EXPECT_FALSE((store.*K::Delete)(0).Error.Failed());
    EXPECT_EQ(list, std::vector<TypeParam>{K::Make(7)});
    EXPECT_EQ(ReadBytes(file), FormatItems(list));

    // Sums the sizes of the other two kinds' files. Any byte there would mean a change reached a
    // file it does not own.
    std::size_t others = 0;
    for (const char* name : {"Remind.cw", "Everyday.cw", "Birthday.cw"})
        others += name == file.substr(file.rfind('/') + 1) ? 0 : ReadBytes(this->Dat(name)).size();
    EXPECT_EQ(others, 0u);
    // No temporary or backup file is left beside the three item files.
    EXPECT_THAT(this->folder.Names("dat"), ElementsAre("Birthday.cw", "Everyday.cw", "Remind.cw"));
}

// With dat emptied, all three files are missing. Loading still reports no problem and gives empty
// lists.
TEST_F(ItemStoreFiles, MissingFilesLoadEmptyAndAreMadeByTheFirstChange)
{
    std::filesystem::remove_all(folder / "dat");
    std::filesystem::create_directory(folder / "dat");
    ItemStore store = Loaded();
    EXPECT_EQ(store.RemindCount() + store.EverydayCount() + store.BirthdayCount(), 0);

    EXPECT_FALSE(store.InsertBirthday({1990, 2, 14, "", "Anna"}).Error.Failed());
    // The first change creates the file, holding just that one line.
    EXPECT_EQ(ReadBytes(Dat("Birthday.cw")), "1990\t2\t14\t\tAnna\r\n");
}

TEST_F(ItemStoreFiles, HandEditedFileKeepsItsOrderAndIsRewrittenWithCrLf)
{
    // The file is out of order and uses LF endings. Loading keeps the lines in the order they
    // appear.
    WriteBytes(Dat("Remind.cw"), "2008\t1\t1\t9\t0\t\tc\t\n"
                                 "2006\t1\t1\t9\t0\t\ta\t\n"
                                 "2007\t1\t1\t9\t0\t\tb\t\n");
    ItemStore store = Loaded();
    EXPECT_THAT(Titles(store.Reminds()), ElementsAre("c", "a", "b"));

    // The last item before mid-2006 is "a", so the new one goes right behind it.
    EXPECT_EQ(store.InsertRemind(At(2006, 6, 1, "n")).Position, 2);
    EXPECT_THAT(Titles(store.Reminds()), ElementsAre("c", "a", "n", "b"));
    // The rewrite ends every line with CR LF, and the new line carries its sound.
    EXPECT_EQ(ReadBytes(Dat("Remind.cw")), "2008\t1\t1\t9\t0\t\tc\t\r\n"
                                           "2006\t1\t1\t9\t0\t\ta\t\r\n"
                                           "2006\t6\t1\t9\t0\t/snd/Bell.wav\tn\t\r\n"
                                           "2007\t1\t1\t9\t0\t\tb\t\r\n");
}

TEST_F(ItemStoreFiles, DeletingShiftsTheRestAndTheLastLeavesAnEmptyFile)
{
    WriteBytes(Dat("Remind.cw"), FormatItems(std::vector<Remind>{At(2006, 1, 1, "a"), At(2006, 2, 1, "b"),
                                                                 At(2006, 3, 1, "c")}));
    ItemStore store = Loaded();

    // The position is the index that was removed.
    EXPECT_EQ(store.DeleteRemind(0).Position, 0);
    EXPECT_THAT(Titles(store.Reminds()), ElementsAre("b", "c"));
    EXPECT_EQ(ReadBytes(Dat("Remind.cw")),
              FormatItems(std::vector<Remind>{At(2006, 2, 1, "b"), At(2006, 3, 1, "c")}));

    // Deleting the remaining two leaves a file of zero bytes.
    store.DeleteRemind(1);
    store.DeleteRemind(0);
    EXPECT_EQ(store.RemindCount(), 0);
    EXPECT_EQ(ReadBytes(Dat("Remind.cw")), "");
}

TEST_F(ItemStoreFiles, IndexOutsideTheListChangesAndWritesNothing)
{
    // LF endings: any rewrite would turn them into CR LF.
    const std::string original = "2006\t1\t1\t9\t0\t\ta\t\n2006\t2\t1\t9\t0\t\tb\t\n";
    WriteBytes(Dat("Remind.cw"), original);
    ItemStore store = Loaded();

    // All four calls run before the loop starts. Indexes -1 and 2 lie outside the two-item list,
    // so each call reports -1 with no error. The LF endings then show that nothing was rewritten.
    for (const SaveOutcome& outcome : {store.DeleteRemind(-1), store.DeleteRemind(2),
                                       store.ReplaceRemind(2, At(2005, 1, 1, "x")),
                                       store.ReplaceRemind(-1, At(2005, 1, 1, "x"))}) {
        EXPECT_EQ(outcome.Position, -1);
        EXPECT_FALSE(outcome.Error.Failed());
    }
    EXPECT_THAT(Titles(store.Reminds()), ElementsAre("a", "b"));
    EXPECT_EQ(ReadBytes(Dat("Remind.cw")), original);
}

TEST_F(ItemStoreFiles, ReplaceMovesTheItemAndWritesOnce)
{
    WriteBytes(Dat("Remind.cw"), FormatItems(std::vector<Remind>{At(2006, 1, 1, "a"), At(2006, 2, 1, "b"),
                                                                 At(2006, 3, 1, "c")}));
    int writes = 0;
    ItemFileOps ops;
    // Wraps the real atomic write to count calls. A replace that moves an item must still write
    // only once.
    ops.Write = [&](const std::string& path, const ByteProducer& produce) {
        ++writes;
        return WriteFileAtomically(path, produce);
    };
    ItemStore store = Loaded(ops);

    // Moving "a" to April puts it behind "b" and "c", at index 2.
    EXPECT_EQ(store.ReplaceRemind(0, At(2006, 4, 1, "a later")).Position, 2);
    EXPECT_EQ(writes, 1);
    EXPECT_THAT(Titles(store.Reminds()), ElementsAre("b", "c", "a later"));
    EXPECT_EQ(ReadBytes(Dat("Remind.cw")), FormatItems(store.Reminds()));
}

TEST_F(ItemStoreFiles, FailedWriteKeepsTheOldFileAndTheNewList)
{
    const std::string original = FormatItems(std::vector<Remind>{At(2006, 3, 7, "Dentist")});
    WriteBytes(Dat("Remind.cw"), original);
    ItemFileOps ops;
    ops.Write = [](const std::string& path, const ByteProducer& produce) {
        // The injected low-level write sets ENOSPC and returns -1 on every call, so the atomic
        // write fails.
        return WriteFileAtomically(path, produce, [](int, const void*, size_t) -> ssize_t {
            errno = ENOSPC;
            return -1;
        });
    };
    ItemStore store = Loaded(ops);

    const SaveOutcome outcome = store.InsertRemind(At(2006, 1, 1, "Earlier"));

    // The list change stands even though saving failed. The outcome carries both the position and
    // the error. The old file is intact, and no temporary file is left behind.
    EXPECT_EQ(outcome.Position, 0);
    EXPECT_EQ(outcome.Error.Message, "Disk full");
    EXPECT_THAT(Titles(store.Reminds()), ElementsAre("Earlier", "Dentist"));
    EXPECT_EQ(ReadBytes(Dat("Remind.cw")), original);
    EXPECT_THAT(folder.Names("dat"), ElementsAre("Birthday.cw", "Everyday.cw", "Remind.cw"));
}

TEST_F(ItemStoreFiles, MalformedLineLosesNothingAndTheOriginalIsKeptOnce)
{
    const std::string original = "2006\t1\t1\t9\t0\t\ta\t\r\n"
                                 "2006\tx\t1\t9\t0\t\tbroken\t\r\n"
                                 "2006\t3\t1\t9\t0\t\tc\t\r\n";
    WriteBytes(Dat("Remind.cw"), original);
    ItemStore store(folder.Path());

    // The broken line is reported with its number and left out of the list.
    EXPECT_THAT(store.LoadAll(), ElementsAre("Remind.cw, line 2: 'x' is not a valid integer value"));
    EXPECT_THAT(Titles(store.Reminds()), ElementsAre("a", "c"));

    // This first change after a load with a problem copies the original bytes to Remind.cw.bak
    // before the rewrite, so the broken line survives there.
    EXPECT_FALSE(store.InsertRemind(At(2006, 2, 1, "b")).Error.Failed());
    EXPECT_EQ(ReadBytes(Dat("Remind.cw.bak")), original);
    EXPECT_THAT(Titles(store.Reminds()), ElementsAre("a", "b", "c"));

    // A second change makes no new backup: the folder still holds one .bak.
    EXPECT_FALSE(store.DeleteRemind(0).Error.Failed());
    EXPECT_THAT(folder.Names("dat"), ElementsAre("Birthday.cw", "Everyday.cw", "Remind.cw", "Remind.cw.bak"));
}

TEST_F(ItemStoreFiles, UnreadableFileIsReportedAndKeptBeforeItsRewrite)
{
    const std::string original = FormatItems(std::vector<Remind>{At(2006, 3, 7, "Dentist")});
    WriteBytes(Dat("Remind.cw"), original);
    ItemFileOps ops;
    // Read fails with EACCES only for Remind.cw. The other files go through the real reader with
    // the item-file limit.
    ops.Read = [](const std::string& path, std::string& bytes) {
        return path.ends_with("/Remind.cw") ? FileError::FromErrno(EACCES) : ReadFileBytes(path, bytes, ReadLimit::ItemFile);
    };
    ItemStore store(folder.Path(), ops);

    // The message names the file but no line, and the list loads empty.
    EXPECT_THAT(store.LoadAll(), ElementsAre("Remind.cw: File access denied"));
    EXPECT_EQ(store.RemindCount(), 0);

    // Because the file could not be read, its bytes go to .bak before the new list replaces them.
    EXPECT_FALSE(store.InsertRemind(At(2006, 1, 1, "New")).Error.Failed());
    EXPECT_EQ(ReadBytes(Dat("Remind.cw.bak")), original);
    EXPECT_EQ(ReadBytes(Dat("Remind.cw")), FormatItems(std::vector<Remind>{At(2006, 1, 1, "New")}));
}

TEST_F(ItemStoreFiles, NoBackupMeansNoRewrite)
{
    const std::string original = "2006\t1\t1\t9\t0\t\ta\t\r\nbroken\r\n";
    WriteBytes(Dat("Remind.cw"), original);
    // The BackUp hook captures this by reference, so clearing it later lets the real backup run.
    FileError backupResult = FileError::FromErrno(EIO);
    ItemFileOps ops;
    ops.BackUp = [&](const std::string& path) {
        return backupResult.Failed() ? backupResult : BackUpFile(path);
    };
    ItemStore store(folder.Path(), ops);
    // The "broken" line is the one problem, and it makes a backup due before any rewrite.
    EXPECT_EQ(store.LoadAll().size(), 1u);

    // The failed backup stops the write but not the insert: the list grows, the position comes
    // back with the error, and the file keeps its original bytes.
    const SaveOutcome outcome = store.InsertRemind(At(2006, 2, 1, "b"));
    EXPECT_EQ(outcome.Error.Message, "I/O error 5 (Input/output error)");
    EXPECT_EQ(outcome.Position, 1);
    EXPECT_THAT(Titles(store.Reminds()), ElementsAre("a", "b"));
    EXPECT_EQ(ReadBytes(Dat("Remind.cw")), original);

    // The backup is still owed: the next change makes it, then writes.
    backupResult = {};
    EXPECT_FALSE(store.InsertRemind(At(2006, 3, 1, "c")).Error.Failed());
    EXPECT_EQ(ReadBytes(Dat("Remind.cw.bak")), original);
    EXPECT_THAT(Titles(store.Reminds()), ElementsAre("a", "b", "c"));
    EXPECT_EQ(ReadBytes(Dat("Remind.cw")), FormatItems(store.Reminds()));
}

TEST_F(ItemStoreFiles, TextHiddenAfterACtrlZIsReportedAndKeptBeforeTheRewrite)
{
    // A whole line sits after the Ctrl+Z, which loading cannot see, so it counts as a problem.
    const std::string hidden = "2006\t1\t1\t9\t0\t\ta\t\r\n\x1A" "2006\t3\t1\t9\t0\t\tc\t\r\n";
    WriteBytes(Dat("Remind.cw"), hidden);
    // A Ctrl+Z that only ends the text, as old editors left it, is no loss.
    WriteBytes(Dat("Birthday.cw"), "1990\t2\t14\t\tAnna\r\n\x1A\r\n\x1A");
    ItemStore store(folder.Path());

    // Only Remind.cw is reported. After its Ctrl+Z, Birthday.cw holds nothing but a break and
    // another Ctrl+Z.
    EXPECT_THAT(store.LoadAll(),
                ElementsAre("Remind.cw, line 2: the text after a Ctrl+Z (end of text) is not read"));
    EXPECT_THAT(Titles(store.Reminds()), ElementsAre("a"));

    EXPECT_FALSE(store.InsertRemind(At(2006, 2, 1, "b")).Error.Failed());
    EXPECT_EQ(ReadBytes(Dat("Remind.cw.bak")), hidden);
    EXPECT_FALSE(store.InsertBirthday({1991, 3, 1, "", "Ben"}).Error.Failed());
    // The birthday change makes no backup, because that file loaded without a problem.
    EXPECT_THAT(folder.Names("dat"), ElementsAre("Birthday.cw", "Everyday.cw", "Remind.cw", "Remind.cw.bak"));
}

TEST(HiddenText, LineOfTheCtrlZ)
{
    const struct {
        const char* bytes;
        int line;
    } cases[] = {
        {"", 0}, {"a\r\nb\r\n", 0}, {"a\r\n\x1A", 0}, {"a\r\n\x1A\r\n \t\x1A", 0},
        {"\x1A" "b", 1}, {"a\x1A" "b", 1}, {"a\r\n\x1A" "b", 2}, {"a\rb\nc\r\n\x1A" "d", 4},
        {"a\r\nb\x1A\r\nc", 2},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LineOfHiddenText(c.bytes), c.line) << testing::PrintToString(std::string(c.bytes));
}

TEST_F(ItemStoreFiles, AnItemFileKeptAsALinkStaysALink)
{
    std::filesystem::create_directory(folder / "synced");
    WriteBytes(folder / "synced/Remind.cw", FormatItems(std::vector<Remind>{At(2006, 3, 7, "Dentist")}));
    std::filesystem::remove(Dat("Remind.cw"));
    // dat/Remind.cw becomes a relative link to a file in a sibling folder.
    std::filesystem::create_symlink("../synced/Remind.cw", Dat("Remind.cw"));
    ItemStore store = Loaded();

    EXPECT_FALSE(store.InsertRemind(At(2006, 1, 1, "Earlier")).Error.Failed());
    // The rewrite goes through the link: the link stays, its target gets the new bytes, and no
    // temporary file is left in the target's folder.
    EXPECT_TRUE(std::filesystem::is_symlink(Dat("Remind.cw")));
    EXPECT_EQ(ReadBytes(folder / "synced/Remind.cw"), FormatItems(store.Reminds()));
    EXPECT_THAT(folder.Names("synced"), ElementsAre("Remind.cw"));
}

} // namespace
