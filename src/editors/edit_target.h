#pragma once

#include "editors/find_item.h"

#include <optional>
#include <vector>

// What one opening of an editor changes, taken when the window is shown: the
// edit index of that moment and a copy of the record it named. An index
// outside the list opens the editor to add. Saving finds the record again by
// value, so a reminder that fell due meanwhile never makes the save replace
// another item.
template <class Item>
struct EditTarget {
    int Index = -1;
    std::optional<Item> Original; // empty while adding

    bool Editing() const { return Original.has_value(); }
};

template <class Item>
EditTarget<Item> EditTargetAt(const std::vector<Item>& list, int editIndex)
{
    if (editIndex < 0 || editIndex >= int(list.size()))
        return {};
    return EditTarget<Item>{editIndex, list[editIndex]};
}

// Where the edited record is now: -1 while adding or when it is gone.
template <class Item>
int CurrentIndex(const std::vector<Item>& list, const EditTarget<Item>& target)
{
    return target.Original ? FindByValue(list, *target.Original, target.Index) : -1;
}
