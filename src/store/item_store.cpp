#include "store/item_store.h"

#include "store/item_file_format.h"
#include "store/item_order.h"

#include <cerrno>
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
    return dataFolder + "dat/" + ItemFile<Item>::Name;
}

} // namespace

template <class Item>
void ItemStore::Load(std::vector<Item>& items, ListState& state, std::vector<std::string>& problems)
{
    items.clear();
    state.inOrder = true;
    std::string bytes;
    const FileError error = ops_.Read(PathOf<Item>(dataFolder_), bytes);
    if (error.Code == ENOENT)
        return; // nothing stored yet
    const std::string name = ItemFile<Item>::Name;
    if (error.Failed()) {
        problems.push_back(name + ": " + error.Message);
        state.backupOwed = true;
        return;
    }
    std::vector<std::string> lineProblems = ParseItems(bytes, name, items);
    state.inOrder = IsInOrder(items);
    if (!lineProblems.empty())
        state.backupOwed = true;
    for (std::string& problem : lineProblems)
        problems.push_back(std::move(problem));
}

template <class Item>
FileError ItemStore::Save(const std::vector<Item>& items, ListState& state)
{
    const std::string path = PathOf<Item>(dataFolder_);
    // What the user had must survive the first rewrite of a file we could not
    // fully read; without the backup the old file is left alone.
    if (state.backupOwed) {
        if (FileError error = ops_.BackUp(path); error.Failed())
            return error;
        state.backupOwed = false;
    }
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
