#pragma once

#include "store/file_error.h"
#include "store/item_store.h"
#include "store/records.h"

#include <span>

struct RemindDeletion {
    int Deleted = 0;
    // Given reminders the list no longer held (a list window deleted them meanwhile).
    int Missing = 0;
    // The outcome of the one write that follows the deletions.
    FileError Error;
};

// Deletes fired or passed reminders by value: for each one given, the first
// equal item of the list, so two identical reminders given twice both go and
// nothing else does, whatever happened to the list since they were chosen.
// The file is written once for all of them (none when nothing was found). A
// write that fails leaves the list with its new contents and the caller
// reports Error once its alerts are up.
RemindDeletion DeleteReminds(ItemStore& store, std::span<const Remind> reminds);
