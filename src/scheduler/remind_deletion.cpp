#include "scheduler/remind_deletion.h"

#include <algorithm>

RemindDeletion DeleteReminds(ItemStore& store, std::span<const Remind> reminds)
{
    RemindDeletion result;
    for (const Remind& gone : reminds) {
        const std::vector<Remind>& list = store.Reminds();
        const auto found = std::find(list.begin(), list.end(), gone);
        if (found == list.end()) {
            ++result.Missing;
            continue;
        }
        const SaveOutcome outcome = store.DeleteRemind(int(found - list.begin()));
        ++result.Deleted;
        result.Error = outcome.Error;
    }
    return result;
}
