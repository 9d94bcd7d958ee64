/*
 * Checks DeleteReminds, which removes fired or passed reminders from a loaded ItemStore and saves
 * the reminder file. SetUp writes a reminder file, and each test loads it and calls DeleteReminds
 * with a list. Each test then compares the deleted and missing counts, the remaining reminders and
 * the file bytes. Injected write operations count the writes or make them fail.
 */
#include "scheduler/remind_deletion.h"
#include "store/atomic_file.h"
#include "store/data_files.h"
#include "store/item_file_format.h"
#include "temp_folder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cerrno>

namespace {

using ::testing::ElementsAre;

Remind At(int minute, const char* title)
{
    return Remind{2006, 3, 14, 9, minute, "", title, ""};
}

std::vector<std::string> Titles(const std::vector<Remind>& items)
{
    std::vector<std::string> titles;
    for (const Remind& r : items)
        titles.push_back(r.Title);
    return titles;
}

// A data folder whose reminder file holds two identical reminders between two others.
class SchedulerRemindDeletion : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The data folder must be prepared before the reminder file is written into it. The pair
        // of equal reminders shows that each request removes one copy.
        ASSERT_FALSE(PrepareDataFiles(folder.Path()).Failed());
        WriteBytes(folder / "dat/Remind.cw", FormatItems(std::vector<Remind>{At(4, "before"), At(5, "twin"),
                                                                             At(5, "twin"), At(6, "after")}));
    }

    ItemStore Loaded(ItemFileOps ops = {})
    {
        ItemStore store(folder.Path(), std::move(ops));
        // Every test starts only after LoadAll has returned nothing.
        EXPECT_TRUE(store.LoadAll().empty());
        return store;
    }

    TempFolder folder;
};

TEST_F(SchedulerRemindDeletion, RemovesExactlyTheGivenRemindersAndWritesTheFile)
{
    ItemStore store = Loaded();
    // Two equal entries remove both twins, because each entry removes one matching reminder.
    const std::vector<Remind> fired = {At(5, "twin"), At(5, "twin")};
    const RemindDeletion done = DeleteReminds(store, fired);

    EXPECT_EQ(done.Deleted, 2);
    EXPECT_EQ(done.Missing, 0);
    EXPECT_FALSE(done.Error.Failed());
    EXPECT_THAT(Titles(store.Reminds()), ElementsAre("before", "after"));
    // The file on disk must match the formatted remaining list.
    EXPECT_EQ(ReadBytes(folder / "dat/Remind.cw"), FormatItems(store.Reminds()));
}

TEST_F(SchedulerRemindDeletion, OneAlreadyDeletedInTheListWindowIsSkipped)
{
    ItemStore store = Loaded();
    // Removing index 0 first takes away "before", so of the two passed reminders one is found and
    // one is counted as missing.
    store.DeleteRemind(0);
    const std::vector<Remind> passed = {At(4, "before"), At(6, "after")};
    const RemindDeletion done = DeleteReminds(store, passed);
    EXPECT_EQ(done.Deleted, 1);
    EXPECT_EQ(done.Missing, 1);
    EXPECT_THAT(Titles(store.Reminds()), ElementsAre("twin", "twin"));
}

// Counts the writes; the first `failing` of them fail with a full disk.
ItemFileOps CountedWrites(int& calls, int failing = 0)
{
    ItemFileOps ops;
    // Captures calls by reference, so the counter must outlive the store that holds these
    // operations.
    ops.Write = [failing, &calls](const std::string& path, const ByteProducer& produce) {
        // With failing at 0 no write fails; with a count above the number of writes, every write
        // fails.
        if (++calls <= failing)
            return FileError::FromErrno(ENOSPC);
        return WriteFileAtomically(path, produce);
    };
    return ops;
}

TEST_F(SchedulerRemindDeletion, ManyDeletionsWriteTheFileOnceAndNoneWritesNothing)
{
    int calls = 0;
    ItemStore store = Loaded(CountedWrites(calls));
    // Three of these exist and 9:09 does not, giving 3 deleted and 1 missing. Only one twin goes,
    // because "twin" is listed once.
    const std::vector<Remind> passed = {At(6, "after"), At(5, "twin"), At(4, "before"), At(9, "gone")};
    const RemindDeletion done = DeleteReminds(store, passed);
    EXPECT_EQ(done.Deleted, 3);
    EXPECT_EQ(done.Missing, 1);
    // Three deletions still write the file only once.
    EXPECT_EQ(calls, 1);
    EXPECT_THAT(Titles(store.Reminds()), ElementsAre("twin"));
    EXPECT_EQ(ReadBytes(folder / "dat/Remind.cw"), FormatItems(store.Reminds()));

    const std::vector<Remind> absent = {At(9, "gone")};
    // When nothing is deleted, no write happens, so the count stays at 1.
    EXPECT_EQ(DeleteReminds(store, absent).Missing, 1);
    EXPECT_EQ(calls, 1);
}

TEST_F(SchedulerRemindDeletion, AFailedWriteIsReportedAndTheListKeepsItsNewContents)
{
    const std::string original = ReadBytes(folder / "dat/Remind.cw");
    const std::vector<Remind> fired = {At(4, "before"), At(6, "after")};

    int calls = 0;
    // With 100 failing writes, every write in this test returns ENOSPC.
    ItemStore full = Loaded(CountedWrites(calls, 100));
    const RemindDeletion failed = DeleteReminds(full, fired);
    // The deletions are counted even though the save failed, and the in-memory list keeps them.
    EXPECT_EQ(failed.Deleted, 2);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(failed.Error.Message, "Disk full");
    EXPECT_THAT(Titles(full.Reminds()), ElementsAre("twin", "twin"));
    EXPECT_EQ(ReadBytes(folder / "dat/Remind.cw"), original) << "the old file stays whole";
}

} // namespace
