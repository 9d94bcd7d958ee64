/*
 * Keeps the three item lists in memory, each tied to one file under the data folder's "dat/", and
 * rewrites that file after every change. LoadAll fills each list through Load, which records in
 * its ListState whether the list is in order, whether a backup is owed or whether saving is
 * refused. Insert, Delete and Replace change the list first and then call Save, which checks that
 * state before the write step. All file access goes through ops_.
 */
#include "store/item_store.h"

#include "store/item_file_format.h"
#include "store/item_order.h"
#include "store/text_lines.h"

#include <algorithm>
#include <cerrno>
#include <new>
#include <tuple>
#include <utility>

ItemStore::ItemStore(std::string dataFolder) : ItemStore(std::move(dataFolder), ItemFileOps()) {}

ItemStore::ItemStore(std::string dataFolder, ItemFileOps ops)
    : dataFolder_(std::move(dataFolder)), ops_(std::move(ops))
{
}

namespace {

template <class Item>
std::string PathOf(const std::string& dataFolder)
{
    // No separator is added, so dataFolder must end in '/': "/home/u/app/" gives
    // "/home/u/app/dat/Remind.cw".
    return dataFolder + "dat/" + ItemFile<Item>::Name;
}

} // namespace

template <class Item>
void ItemStore::Load(std::vector<Item>& items, ListState& state, std::vector<std::string>& problems)
{
    items.clear();
    // A later load clears an earlier refusal and order flag, but backupOwed is not reset, so a
    // backup still owed stays owed.
    state.inOrder = true;
    state.refusal = {};
    std::string bytes;
    const FileError error = ops_.Read(PathOf<Item>(dataFolder_), bytes);
    if (error.Code == ENOENT)
        return; // nothing stored yet
    const std::string name = ItemFile<Item>::Name;
    // A file too large to read, or to hold, would be rewritten with none of
    // what it holds: it stays exactly as it is and no save replaces it.
    const auto refuse = [&](const FileError& why) {
        // Swapping with an empty vector gives back the memory of any partly parsed items, not just
        // the length.
        std::vector<Item>().swap(items);
        problems.push_back(name + ": " + why.Message + "; the file is left as it is");
        state.refusal = why;
    };
    // These are tested before the general failure, which would only owe a backup and so let a save
    // replace a file never read.
    if (error.IsTooLarge() || error.Code == ENOMEM)
        return refuse(error);
    if (error.Failed()) {
        problems.push_back(name + ": " + error.Message);
        // For any other read failure the list stays empty and the next save backs up the file
        // first.
        state.backupOwed = true;
        return;
    }
    std::vector<std::string> lineProblems;
    try {
        lineProblems = ParseItems(bytes, name, items);
    } catch (const std::bad_alloc&) {
        return refuse(FileError::FromErrno(ENOMEM));
    }
    // A hand-edited file out of order makes inserts fall back to the linear search of
    // InsertPosition.
    state.inOrder = IsInOrder(items);
    if (const int line = LineOfHiddenText(bytes); line > 0)
        lineProblems.push_back(name + ", line " + std::to_string(line) +
                               ": the text after a Ctrl+Z (end of text) is not read");
    if (!lineProblems.empty())
        state.backupOwed = true;
    for (std::string& problem : lineProblems)
        problems.push_back(std::move(problem));
}

template <class Item>
FileError ItemStore::Save(const std::vector<Item>& items, ListState& state)
{
    // Once refused, every save of this list returns the same error, and the change stays in memory
    // only.
    if (state.refusal.Failed())
        return state.refusal;
    const std::string path = PathOf<Item>(dataFolder_);
    // What the user had must survive the first rewrite of a file we could not
    // fully read; without the backup the old file is left alone.
    if (state.backupOwed) {
        if (FileError error = ops_.BackUp(path); error.Failed())
            return error;
        // Cleared only after a backup succeeds; a failed backup skips the write, and the next save
        // tries the backup again.
        state.backupOwed = false;
    }
    // The write step calls this lambda to stream the formatted bytes, so no copy of the whole file
    // is built here.
    return ops_.Write(path, [&items](const ByteSink& sink) { FormatItems(items, sink); });
}

template <class Item>
SaveOutcome ItemStore::Insert(std::vector<Item>& items, ListState& state, const Item& item)
{
    SaveOutcome outcome;
    outcome.Position = InsertInOrder(items, item, state.inOrder);
    outcome.Error = Save(items, state);
    return outcome;
}

template <class Item>
SaveOutcome ItemStore::Delete(std::vector<Item>& items, ListState& state, int index)
{
    SaveOutcome outcome;
    // An out-of-range index returns Position -1 and no error, and saves nothing.
    if (!EraseAt(items, index))
        return outcome;
    outcome.Position = index;
    outcome.Error = Save(items, state);
    return outcome;
}

template <class Item>
SaveOutcome ItemStore::Replace(std::vector<Item>& items, ListState& state, int index, const Item& item)
{
    SaveOutcome outcome;
    // Erasing first places the new values among the other items only: replacing index 2 of
    // [a,b,c,d] with a value sorting last gives [a,b,d,new], position 3.
    if (!EraseAt(items, index))
        return outcome;
    outcome.Position = InsertInOrder(items, item, state.inOrder);
    outcome.Error = Save(items, state);
    return outcome;
}

std::vector<std::string> ItemStore::LoadAll()
{
    std::vector<std::string> problems;
    Load(reminds_, remindState_, problems);
    Load(everydays_, everydayState_, problems);
    Load(birthdays_, birthdayState_, problems);
    return problems;
}

SaveOutcome ItemStore::InsertRemind(const Remind& item)
{
    return Insert(reminds_, remindState_, item);
}
SaveOutcome ItemStore::InsertEveryday(const Everyday& item)
{
    return Insert(everydays_, everydayState_, item);
}
SaveOutcome ItemStore::InsertBirthday(const Birthday& item)
{
    return Insert(birthdays_, birthdayState_, item);
}

SaveOutcome ItemStore::DeleteRemind(int index) { return Delete(reminds_, remindState_, index); }
SaveOutcome ItemStore::DeleteEveryday(int index) { return Delete(everydays_, everydayState_, index); }
SaveOutcome ItemStore::DeleteBirthday(int index) { return Delete(birthdays_, birthdayState_, index); }

SaveOutcome ItemStore::ReplaceRemind(int index, const Remind& item)
{
    return Replace(reminds_, remindState_, index, item);
}
SaveOutcome ItemStore::ReplaceEveryday(int index, const Everyday& item)
{
    return Replace(everydays_, everydayState_, index, item);
}
SaveOutcome ItemStore::ReplaceBirthday(int index, const Birthday& item)
{
    return Replace(birthdays_, birthdayState_, index, item);
}

namespace {

// Any strict order over every field serves to find equal reminders quickly.
auto FieldsOf(const Remind& r)
{
    // All eight fields take part, so FieldsLess finds equal exactly those that operator== calls
    // equal.
    return std::tie(r.Year, r.Month, r.Day, r.Hour, r.Minute, r.Sound, r.Title, r.Details);
}

bool FieldsLess(const Remind& a, const Remind& b)
{
    return FieldsOf(a) < FieldsOf(b);
}

} // namespace

DeleteOutcome ItemStore::DeleteRemindsByValue(std::span<const Remind> gone)
{
    DeleteOutcome outcome;
    std::vector<Remind> wanted(gone.begin(), gone.end());
    std::sort(wanted.begin(), wanted.end(), FieldsLess);
    // Equal reminders stand together in wanted; taken[i] counts how many of
    // the run starting at i have met their item in the list.
    std::vector<int> taken(wanted.size(), 0);
    // In list order, so that the first equal items are the ones that go.
    auto keep = reminds_.begin();
    for (auto item = reminds_.begin(); item != reminds_.end(); ++item) {
        // One counter per run of equal entries, kept at its first index: X given twice and held
        // three times drops the first two met and keeps the third.
        const auto [first, last] = std::equal_range(wanted.begin(), wanted.end(), *item, FieldsLess);
        int* count = first == last ? nullptr : &taken[std::size_t(first - wanted.begin())];
        if (count && *count < last - first) {
            ++*count;
            continue;
        }
        // Kept items are compacted to the front in place; the moved-from tail is erased below.
        if (keep != item)
            *keep = std::move(*item);
        ++keep;
    }
    // Five given and three found gives Deleted 3 and Missing 2.
    outcome.Deleted = int(reminds_.end() - keep);
    outcome.Missing = int(wanted.size()) - outcome.Deleted;
    if (outcome.Deleted == 0)
        return outcome;
    reminds_.erase(keep, reminds_.end());
    outcome.Error = Save(reminds_, remindState_);
    return outcome;
}
