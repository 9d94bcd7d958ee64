#pragma once

#include "store/records.h"

#include <algorithm>
#include <tuple>
#include <vector>

// Where each kind of item goes in its list. Lists are kept in order only by
// inserting at these positions; a file edited by hand keeps its own order,
// and then the position is "one past the last item that sorts before the new
// one" over the whole list.

// The fields each kind is ordered by. Day flags, Year of a birthday (9999 for
// a holiday) and all texts take no part.
inline auto OrderKey(const Remind& r) { return std::tie(r.Year, r.Month, r.Day, r.Hour, r.Minute); }
inline auto OrderKey(const Everyday& e) { return std::tie(e.Hour, e.Minute); }
inline auto OrderKey(const Birthday& b) { return std::tie(b.Month, b.Day); }

// Whether an existing item sorts before a new one. Reminds and Everydays when
// strictly earlier, so a new Everyday goes in front of those with the same
// time; Birthdays when earlier or equal, so a new one goes behind those of the
// same date.
inline bool SortsBefore(const Remind& existing, const Remind& added)
{
    return OrderKey(existing) < OrderKey(added);
}
inline bool SortsBefore(const Everyday& existing, const Everyday& added)
{
    return OrderKey(existing) < OrderKey(added);
}
inline bool SortsBefore(const Birthday& existing, const Birthday& added)
{
    return OrderKey(existing) <= OrderKey(added);
}

// Whether no item's key is smaller than the one before it: true for every list
// built by inserting, not always for a file edited by hand.
template <class Item>
bool IsInOrder(const std::vector<Item>& list)
{
    return std::is_sorted(list.begin(), list.end(),
                          [](const Item& a, const Item& b) { return OrderKey(a) < OrderKey(b); });
}

// One past the last item of list that sorts before item; 0 if none does.
// In a list that IsInOrder, the items that sort before item come first, so
// with inOrder a binary search finds the same place without reading them all.
template <class Item>
int InsertPosition(const std::vector<Item>& list, const Item& item, bool inOrder = false)
{
    const auto before = [&](const Item& existing) { return SortsBefore(existing, item); };
    if (inOrder)
        return static_cast<int>(std::partition_point(list.begin(), list.end(), before) - list.begin());
    // The last match is the first one met from the back.
    for (std::size_t i = list.size(); i > 0; --i) {
        if (before(list[i - 1]))
            return static_cast<int>(i);
    }
    return 0;
}

// Inserts item at its position and returns that position. An in-order list
// stays in order.
template <class Item>
int InsertInOrder(std::vector<Item>& list, Item item, bool inOrder = false)
{
    const int position = InsertPosition(list, item, inOrder);
    list.insert(list.begin() + position, std::move(item));
    return position;
}

// Removes the item at index, moving the later ones one place to the front.
// An index outside the list changes nothing and returns false.
template <class Item>
bool EraseAt(std::vector<Item>& list, int index)
{
    if (index < 0 || static_cast<std::size_t>(index) >= list.size())
        return false;
    list.erase(list.begin() + index);
    return true;
}
