#pragma once

#include <span>
#include <vector>

// Windows hold on to an item across a modal step (an editor open, the delete
// question), during which the check timer may remove reminders and shift the
// rest. An index taken before such a step is only trusted while it still
// names the same record; otherwise the record is looked for by value.

// The index of record in list: hint when the item there still equals it, else
// the first equal item, else -1. Never an index outside the list.
template <class Item>
int FindByValue(std::span<const Item> list, const Item& record, int hint = -1)
{
    if (hint >= 0 && hint < int(list.size()) && list[hint] == record)
        return hint;
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (list[i] == record)
            return int(i);
    }
    return -1;
}

template <class Item>
int FindByValue(const std::vector<Item>& list, const Item& record, int hint = -1)
{
    return FindByValue(std::span<const Item>(list), record, hint);
}
