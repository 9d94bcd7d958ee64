#pragma once

#include "store/file_error.h"
#include "store/item_file_ops.h"
#include "store/records.h"

#include <span>
#include <string>
#include <vector>

// The result of a change to a list: where the item went (for inserts) and
// whether the file could be written. The list keeps its new contents even
// when the write failed.
struct SaveOutcome {
    int Position = -1;
    FileError Error;
};

// The result of deleting several items at once.
struct DeleteOutcome {
    int Deleted = 0;
    int Missing = 0; // given items the list did not hold
    FileError Error;
};

// The three item lists and the passed items, each with its file under
// DataFolder + "dat/". Every change rewrites that kind's file once.
class ItemStore {
public:
    explicit ItemStore(std::string dataFolder); // with a trailing '/'
    // The same with other file steps (tests use it to make one step fail).
    ItemStore(std::string dataFolder, ItemFileOps ops);

    const std::string& DataFolder() const { return dataFolder_; }

    // Reads the three files in the order Remind, Everyday, Birthday, each list
    // starting empty. Returns one human-readable line for each problem met
    // (an unreadable file, a malformed line with its file name and number,
    // text hidden after a Ctrl+Z); the lines after a malformed one are still
    // loaded. A file that had such problems is kept as a .bak before its
    // first rewrite; one above its size limit is never rewritten.
    std::vector<std::string> LoadAll();

    const std::vector<Remind>& Reminds() const { return reminds_; }
    const std::vector<Everyday>& Everydays() const { return everydays_; }
    const std::vector<Birthday>& Birthdays() const { return birthdays_; }
    int RemindCount() const { return int(reminds_.size()); }
    int EverydayCount() const { return int(everydays_.size()); }
    int BirthdayCount() const { return int(birthdays_.size()); }

    // Insert at the sorted place, then write the file.
    SaveOutcome InsertRemind(const Remind& item);
    SaveOutcome InsertEveryday(const Everyday& item);
    SaveOutcome InsertBirthday(const Birthday& item);

    // Delete at 0..count-1, then write the file. An index outside the list
    // changes nothing and writes nothing (Position stays -1).
    SaveOutcome DeleteRemind(int index);
    SaveOutcome DeleteEveryday(int index);
    SaveOutcome DeleteBirthday(int index);

    // Deletes, for each reminder given, the first equal one of the list (so
    // two equal ones given twice both go), then writes the file once; writes
    // nothing when none was found. Takes a set of any size in one pass.
    DeleteOutcome DeleteRemindsByValue(std::span<const Remind> gone);

    // Edit: delete at index, insert the new values at their sorted place,
    // and write the file once.
    SaveOutcome ReplaceRemind(int index, const Remind& item);
    SaveOutcome ReplaceEveryday(int index, const Everyday& item);
    SaveOutcome ReplaceBirthday(int index, const Birthday& item);

    // Filled once at start-up, never written.
    std::vector<Gone> PassedItems;
    int PassedCount() const { return int(PassedItems.size()); }

    // -1 while the editor adds; the index being changed while it edits.
    int EditRemindIndex = -1;
    int EditEverydayIndex = -1;
    int EditBirthdayIndex = -1;
    // The row the list windows select when they are next filled.
    int RemindFocusIndex = 0;
    int EverydayFocusIndex = 0;
    int BirthdayFocusIndex = 0;

private:
    std::string dataFolder_;
    std::vector<Remind> reminds_;
    std::vector<Everyday> everydays_;
    std::vector<Birthday> birthdays_;
    ItemFileOps ops_;
    // What loading found out about each list's file.
    struct ListState {
        // Known to be in order (not edited out of order by hand), so an
        // insert finds its place by binary search.
        bool inOrder = true;
        // The file had malformed lines or could not be read: its first
        // rewrite keeps the original as a .bak first.
        bool backupOwed = false;
        // Set when the file was not read at all because of its size (or no
        // memory to hold it): every rewrite is refused with this error, so
        // the file is never replaced by what little was made of it.
        FileError refusal;
    };
    ListState remindState_;
    ListState everydayState_;
    ListState birthdayState_;

    template <class Item>
    void Load(std::vector<Item>& items, ListState& state, std::vector<std::string>& problems);
    template <class Item>
    FileError Save(const std::vector<Item>& items, ListState& state);
    template <class Item>
    SaveOutcome Insert(std::vector<Item>& items, ListState& state, const Item& item);
    template <class Item>
    SaveOutcome Delete(std::vector<Item>& items, ListState& state, int index);
    template <class Item>
    SaveOutcome Replace(std::vector<Item>& items, ListState& state, int index, const Item& item);
};
