#pragma once

#include "editors/calendar_date.h"
#include "editors/edit_target.h"
#include "editors/editor_problem.h"
#include "store/item_store.h"
#include "store/records.h"

#include <string>
#include <vector>

// The birthday/holiday editor's rules (BirthdayEditor).

// What the controls hold.
struct BirthdayForm {
    bool Holiday = false; // cmbBirthdayHoliday: "Holiday" chosen
    CalendarDate Date;    // DateTimePicker01
    std::string Picture;  // PicturePathForChoice of cmbImage
    std::string Name;     // editName

    bool operator==(const BirthdayForm&) const = default;
};

// One opening of the editor, taken at FormShow.
struct BirthdayEdit {
    EditTarget<Birthday> Target;
    CalendarDate Shown; // the date the picker was given; saving keeps the stored one while it holds it
};

// From the store's EditBirthdayIndex; an index outside the list opens an add.
// A holiday is shown in currentYear, 29 February in a leap year.
BirthdayEdit BeginBirthdayEdit(const ItemStore& store, int currentYear);

// The controls for the edited entry: its kind, the date the picker can show,
// the stored picture path and the name. While adding: "Birthday" and an empty
// name; the window keeps its date and picture from the last use.
BirthdayForm BirthdayFormFor(const BirthdayEdit& edit);

// The picker's display format for the kind chosen.
const char* BirthdayPickerFormat(bool holiday);

// The name as checked and stored (for writing back into editName) and the
// picture path with control characters made spaces.
BirthdayForm CleanBirthdayForm(const BirthdayForm& form);

// The checks of one press of btnAdd, in order: a name (stops there when
// empty); no other entry with exactly that name (the edited entry may keep
// its own), reported for the kind chosen; a birthday's year must not be the
// holiday marker 9999.
EditorProblems CheckBirthdayForm(const BirthdayForm& form, const BirthdayEdit& edit,
                                 const std::vector<Birthday>& birthdays);

// The entry the form stands for, cleaned: Year 9999 for a holiday.
Birthday BirthdayFromForm(const BirthdayForm& form, const BirthdayEdit& edit);

// After the checks passed: replaces the edited entry where it now is, or
// inserts (adding, or the edited entry is gone), with one write of the file;
// BirthdayFocusIndex becomes the new position. Position is -1 and nothing
// changes for a birthday in the year 9999.
SaveOutcome StoreBirthday(ItemStore& store, const BirthdayEdit& edit, const BirthdayForm& form);

inline constexpr int NameEmptyEntry = 115;
inline constexpr int BirthdayNameTakenEntry = 116;
inline constexpr int HolidayNameTakenEntry = 117;
