#pragma once

#include "editors/edit_target.h"
#include "editors/editor_problem.h"
#include "store/item_store.h"
#include "store/records.h"

#include <array>
#include <optional>
#include <string>

// The daily editor's rules (EverydayEditor): as the remind editor, with day boxes
// instead of a date, and only the title and time checks.

// What the controls hold.
struct EverydayForm {
    std::string Hours;   // cmbHours text
    std::string Minutes; // cmbMinutes text
    std::string Sound;   // SoundPathForChoice of cmbSound
    std::string Title;   // editTitle
    // chBoxSu .. chBoxSa; all checked on every showing.
    std::array<bool, 7> Days = {true, true, true, true, true, true, true};

    bool operator==(const EverydayForm&) const = default;
};

using EverydayEdit = EditTarget<Everyday>;

// From the store's EditEverydayIndex; an index outside the list opens an add.
EverydayEdit BeginEverydayEdit(const ItemStore& store);

// The controls for the edited item: hours and minutes in two digits, the
// stored sound path, the title, and a box checked exactly where the day's
// flag is 1. While adding, every showing checks all days and empties the
// title (Days and Title of the default form); the time boxes show the present
// (TimeBoxesAt) and the sound choice keeps what it held.
EverydayForm EverydayFormFor(const EverydayEdit& edit);

// The title as checked and stored (for writing back into editTitle) and the
// sound path with control characters made spaces.
EverydayForm CleanEverydayForm(const EverydayForm& form);

// Title, hour and minute, each on its own. A time earlier than now and no day
// checked are both allowed.
EditorProblems CheckEverydayForm(const EverydayForm& form);

// The item the form stands for, cleaned; nothing when a time text is no number.
std::optional<Everyday> EverydayFromForm(const EverydayForm& form);

// After the checks passed: replaces the edited item where it now is, or
// inserts (adding, or the edited item is gone), with one write of the file;
// EverydayFocusIndex becomes the new position. Position is -1 and nothing
// changes when the form does not convert.
SaveOutcome StoreEveryday(ItemStore& store, const EverydayEdit& edit, const EverydayForm& form);
