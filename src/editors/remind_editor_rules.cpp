/*
 * Holds the remind editor's rules between window and store. BeginRemindEdit takes the edited
 * reminder and the date the picker was given; RemindFormFor fills the controls from it.
 * CheckRemindForm and RemindFromForm both clean the form first, and StoreRemind converts it once
 * more to replace or insert. The shown date travels with the edit, so DateToStore can keep a
 * stored date the picker could not show.
 */
#include "editors/remind_editor_rules.h"

#include "editors/picker_date.h"
#include "editors/text_cleaning.h"
#include "editors/time_boxes.h"
#include "editors/title_time_checks.h"
#include "scheduler/minute_stamp.h"
#include "scheduler/two_digits.h"
#include "store/item_order.h"

namespace {

CalendarDate DateOf(const Remind& r)
{
    return {r.Year, r.Month, r.Day};
}

// The date to save: the stored one is kept while the picker holds what it was given.
CalendarDate DateFor(const RemindForm& form, const RemindEdit& edit)
{
    // When adding there is no stored date, so the picker's date is taken as it is.
    if (!edit.Target.Editing())
        return form.Date;
    return DateToStore(DateOf(*edit.Target.Original), edit.Shown, form.Date);
}

// Strictly after the present minute. A month outside 1..12 (kept from a
// hand-edited file) names no moment at all, so it never counts as future.
bool IsFuture(const Remind& r, const ClockReading& now)
{
    // Checked before MinuteStampOf is called, so the stamp never sees a month outside 1..12.
    if (r.Month < 1 || r.Month > 12)
        return false;
    // Strictly greater: a reminder for the present minute counts as passed.
    return MinuteStampOf(r.Year, r.Month, r.Day, r.Hour, r.Minute) > MinuteStampOf(now);
}

} // namespace

RemindEdit BeginRemindEdit(const ItemStore& store)
{
    RemindEdit edit;
    edit.Target = EditTargetAt(store.Reminds(), store.EditRemindIndex);
    if (edit.Target.Editing())
        edit.Shown = PickerDateFor(DateOf(*edit.Target.Original));
    return edit;
}

RemindForm RemindFormFor(const RemindEdit& edit)
{
    if (!edit.Target.Editing())
        return {};
    const Remind& r = *edit.Target.Original;
    // Hour 7 and minute 5 give the texts "07" and "05".
    return RemindForm{edit.Shown, TwoDigits(r.Hour), TwoDigits(r.Minute), r.Sound, r.Title, r.Details};
}

RemindForm CleanRemindForm(const RemindForm& form)
{
    RemindForm clean = form;
    clean.Sound = ControlsToSpaces(form.Sound);
    clean.Title = CleanText(form.Title);
    clean.Details = CleanDetails(form.Details);
    return clean;
}

std::optional<Remind> RemindFromForm(const RemindForm& form, const RemindEdit& edit)
{
    const RemindForm clean = CleanRemindForm(form);
    int hour = 0;
    int minute = 0;
    std::string error;
    // The parse error text is not used; a failed conversion just yields no reminder.
    if (!ParseTimeBox(clean.Hours, hour, error) || !ParseTimeBox(clean.Minutes, minute, error))
        return std::nullopt;
    const CalendarDate date = DateFor(clean, edit);
    return Remind{date.Year, date.Month, date.Day, hour, minute, clean.Sound, clean.Title, clean.Details};
}

EditorProblems CheckRemindForm(const RemindForm& form, const RemindEdit& edit,
                               const std::vector<Remind>& reminds, const ClockReading& now)
{
    const RemindForm clean = CleanRemindForm(form);
    TitleTimeCheck check = CheckTitleAndTime(clean.Title, clean.Hours, clean.Minutes);
    if (!check.Problems.empty())
        return check.Problems;

    // Has a value here: no problems from CheckTitleAndTime means both time texts converted, and
    // the hour and minute texts are not changed by cleaning.
    const Remind item = *RemindFromForm(clean, edit);
    if (!IsFuture(item, now))
        return {{MomentPassedEntry, {}, {}}};

    // Keeping the edited reminder's own moment is no clash, even though that
    // reminder is still in the list.
    if (edit.Target.Editing() && OrderKey(item) == OrderKey(*edit.Target.Original))
        return {};
    for (const Remind& existing : reminds) {
        // Two reminders clash when their order keys are equal.
        if (OrderKey(existing) == OrderKey(item))
            return {{MomentTakenEntry, {}, {}}};
    }
    return {};
}

SaveOutcome StoreRemind(ItemStore& store, const RemindEdit& edit, const RemindForm& form)
{
    const std::optional<Remind> item = RemindFromForm(form, edit);
    // Returns a default SaveOutcome and leaves the store untouched.
    if (!item)
        return {};
    // The edited reminder's index in the list as it is now, which may have moved since the editor
    // opened; a negative index takes the insert path.
    const int index = CurrentIndex(store.Reminds(), edit.Target);
    SaveOutcome outcome = index >= 0 ? store.ReplaceRemind(index, *item) : store.InsertRemind(*item);
    // The list will focus the saved reminder where it now sits.
    store.RemindFocusIndex = outcome.Position;
    return outcome;
}
