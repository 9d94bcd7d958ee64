/*
 * Converts between the birthday/holiday editor's controls and a stored Birthday. BeginBirthdayEdit
 * captures the target and the picker date when the window opens, BirthdayFormFor fills the
 * controls, CheckBirthdayForm runs the press-time checks and StoreBirthday writes the entry.
 * Checking and storing both go through CleanBirthdayForm and BirthdayFromForm, so the entry that
 * was checked is the one saved.
 */
#include "editors/birthday_editor_rules.h"

#include "editors/picker_date.h"
#include "editors/text_cleaning.h"
#include "scheduler/two_digits.h"

namespace {

CalendarDate DateFor(const BirthdayForm& form, const BirthdayEdit& edit)
{
    // While adding, the picker's date is used as it stands.
    if (!edit.Target.Editing())
        return form.Date;
    const Birthday& original = *edit.Target.Original;
    // A holiday has no year of its own: the picker's stands in for it when
    // the entry becomes a birthday.
    const CalendarDate stored{original.IsHoliday() ? edit.Shown.Year : original.Year, original.Month,
                              original.Day};
    return DateToStore(stored, edit.Shown, form.Date);
}

// The standard report of a date that does not convert.
std::string NotAValidDate(int year, int month, int day)
{
    // Day, month and year are joined by dots in that order and quoted.
    return "'" + TwoDigits(day) + "." + TwoDigits(month) + "." + std::to_string(year)
         + "' is not a valid date";
}

} // namespace

BirthdayEdit BeginBirthdayEdit(const ItemStore& store, int currentYear)
{
    BirthdayEdit edit;
    // An index outside the list gives an empty target, so the opening becomes an add.
    edit.Target = EditTargetAt(store.Birthdays(), store.EditBirthdayIndex);
    if (!edit.Target.Editing())
        return edit;
    const Birthday& b = *edit.Target.Original;
    // A holiday has no real year, so it is shown in currentYear; a birthday's date is passed
    // through PickerDateFor with BirthdayPickerLastYear.
    edit.Shown = b.IsHoliday() ? PickerDateForHoliday(b.Month, b.Day, currentYear)
                               : PickerDateFor({b.Year, b.Month, b.Day}, BirthdayPickerLastYear);
    return edit;
}

BirthdayForm BirthdayFormFor(const BirthdayEdit& edit)
{
    if (!edit.Target.Editing())
        return {};
    const Birthday& b = *edit.Target.Original;
    return BirthdayForm{b.IsHoliday(), edit.Shown, b.Picture, b.Name};
}

const char* BirthdayPickerFormat(bool holiday)
{
    return holiday ? "dd.MM" : "dd.MM.yyyy";
}

BirthdayForm CleanBirthdayForm(const BirthdayForm& form)
{
    BirthdayForm clean = form;
    clean.Picture = ControlsToSpaces(form.Picture);
    clean.Name = CleanText(form.Name);
    return clean;
}

Birthday BirthdayFromForm(const BirthdayForm& form, const BirthdayEdit& edit)
{
    const BirthdayForm clean = CleanBirthdayForm(form);
    const CalendarDate date = DateFor(clean, edit);
    // A holiday is stored with the HolidayYear marker, whatever year the picker shows.
    return Birthday{clean.Holiday ? Birthday::HolidayYear : date.Year, date.Month, date.Day, clean.Picture,
                    clean.Name};
}

EditorProblems CheckBirthdayForm(const BirthdayForm& form, const BirthdayEdit& edit,
                                 const std::vector<Birthday>& birthdays)
{
    const BirthdayForm clean = CleanBirthdayForm(form);
    // An empty name ends the checks, so no other problem is reported alongside it.
    if (clean.Name.empty())
        return {{NameEmptyEntry, {}, EditorControl::Name}};

    // The edited entry is found again by value, so it may keep its own name even if the list
    // shifted; while adding, edited is -1 and every entry counts.
    const int edited = CurrentIndex(birthdays, edit.Target);
    for (std::size_t i = 0; i < birthdays.size(); ++i) {
        if (int(i) != edited && birthdays[i].Name == clean.Name)
            return {{clean.Holiday ? HolidayNameTakenEntry : BirthdayNameTakenEntry, {}, {}}};
    }

    const Birthday item = BirthdayFromForm(clean, edit);
    // A birthday whose date comes out as a holiday would read back as one, so it is refused with
    // the date report and the focus goes to the picker.
    if (!clean.Holiday && item.IsHoliday())
        return {{EditorProblem::NoEntry, NotAValidDate(item.Year, item.Month, item.Day),
                 EditorControl::DatePicker}};
    return {};
}

SaveOutcome StoreBirthday(ItemStore& store, const BirthdayEdit& edit, const BirthdayForm& form)
{
    const Birthday item = BirthdayFromForm(form, edit);
    // This repeats the guard of CheckBirthdayForm, so a caller that skipped the checks still
    // stores nothing.
    if (!form.Holiday && item.IsHoliday())
        return {};
    const int index = CurrentIndex(store.Birthdays(), edit.Target);
    // An entry that is gone (index -1) is inserted instead of replacing whatever now holds its old
    // place.
    SaveOutcome outcome = index >= 0 ? store.ReplaceBirthday(index, item) : store.InsertBirthday(item);
    // The list window selects this position on its next fill.
    store.BirthdayFocusIndex = outcome.Position;
    return outcome;
}
