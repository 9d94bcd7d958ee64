#pragma once

#include "store/file_error.h"
#include "store/item_store.h"
#include "store/records.h"

#include <span>

struct RemindDeletion {
    int Deleted = 0;
    // Given reminders the list no longer held (a list window deleted them meanwhile).
    int Missing = 0;
    // The outcome of the last write. Every write holds the whole list, so an
    // earlier failure that a later write made good leaves nothing to report.
    FileError Error;
};

// Deletes fired or passed reminders by value: for each one given, the first
// equal item of the list, so two identical reminders given twice both go and
// nothing else does, whatever happened to the list since they were chosen.
// A write that fails does not stop the deletions: the list keeps its new
// contents and the caller reports Error once its alerts are up.
RemindDeletion DeleteReminds(ItemStore& store, std::span<const Remind> reminds);
