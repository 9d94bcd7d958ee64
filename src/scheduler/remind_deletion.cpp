/*
 * Passes the reminders to the store's by-value deletion and copies its outcome field for field.
 */
#include "scheduler/remind_deletion.h"

RemindDeletion DeleteReminds(ItemStore& store, std::span<const Remind> reminds)
{
    const DeleteOutcome outcome = store.DeleteRemindsByValue(reminds);
    return RemindDeletion{outcome.Deleted, outcome.Missing, outcome.Error};
}
