#pragma once

#include "editors/calendar_date.h"
#include "editors/edit_target.h"
#include "editors/editor_problem.h"
#include "platform/clock.h"
#include "store/item_store.h"
#include "store/records.h"

#include <optional>
#include <string>
#include <vector>

// The remind editor's rules (RemindEditor). The window collects its controls into a
// RemindForm, shows what CheckRemindForm finds, and stores with StoreRemind.

// What the controls hold.
struct RemindForm {
    CalendarDate Date;   // DateTimePicker01
    std::string Hours;   // cmbHours text
    std::string Minutes; // cmbMinutes text
    std::string Sound;   // SoundPathForChoice of cmbSound
    std::string Title;   // editTitle
    std::string Details; // memoDetails, its lines separated by line breaks

    bool operator==(const RemindForm&) const = default;
};

// One opening of the editor, taken at FormShow.
struct RemindEdit {
    EditTarget<Remind> Target;
    CalendarDate Shown; // the date the picker was given; saving keeps the stored one while it holds it
};

// From the store's EditRemindIndex; an index outside the list opens an add.
RemindEdit BeginRemindEdit(const ItemStore& store);

// The controls for the edited reminder: the date the picker can show, hours
// and minutes in two digits, the stored sound path, title and details. While
// adding, the window empties title and details, shows the present time
// (TimeBoxesAt), and the picker and the sound choice keep what they held.
RemindForm RemindFormFor(const RemindEdit& edit);

// Title and details as they are checked and stored, for writing back into
// editTitle and memoDetails; the sound path with control characters made spaces.
RemindForm CleanRemindForm(const RemindForm& form);

// The checks of one press of btnAdd on the cleaned form, in order: title,
// hour, minute (each on its own); only when those passed, the moment must be
// after the present minute; only when that passed, no other reminder may have
// the same moment (editing may keep the edited reminder's own moment).
// reminds is the list as it is at the press.
EditorProblems CheckRemindForm(const RemindForm& form, const RemindEdit& edit,
                               const std::vector<Remind>& reminds, const ClockReading& now);

// The reminder the form stands for, cleaned; nothing when a time text is no number.
std::optional<Remind> RemindFromForm(const RemindForm& form, const RemindEdit& edit);

// After the checks passed: replaces the edited reminder where it now is, or
// inserts the reminder when adding or when the edited one is gone, with one
// write of the file; RemindFocusIndex becomes the new position. Position is
// -1 and nothing changes when the form does not convert.
SaveOutcome StoreRemind(ItemStore& store, const RemindEdit& edit, const RemindForm& form);

inline constexpr int MomentPassedEntry = 108;
inline constexpr int MomentTakenEntry = 109;
