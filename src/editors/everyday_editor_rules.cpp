/*
 * Converts between the daily editor's controls and an Everyday item. BeginEverydayEdit captures
 * the target when the window opens, EverydayFormFor fills the controls, CheckEverydayForm runs the
 * title and time checks and StoreEveryday saves. Checking and converting both clean the form
 * first, so the values checked are the values stored.
 */
#include "editors/everyday_editor_rules.h"

#include "editors/text_cleaning.h"
#include "editors/time_boxes.h"
#include "editors/title_time_checks.h"
#include "scheduler/two_digits.h"

EverydayEdit BeginEverydayEdit(const ItemStore& store)
{
    return EditTargetAt(store.Everydays(), store.EditEverydayIndex);
}

EverydayForm EverydayFormFor(const EverydayEdit& edit)
{
    EverydayForm form;
    if (!edit.Editing())
        return form;
    const Everyday& e = *edit.Original;
    form.Hours = TwoDigits(e.Hour);
    form.Minutes = TwoDigits(e.Minute);
    form.Sound = e.Sound;
    form.Title = e.Title;
    for (int day = 1; day <= 7; ++day)
        form.Days[day - 1] = e.DayFlag(day) == 1;
    return form;
}

EverydayForm CleanEverydayForm(const EverydayForm& form)
{
    EverydayForm clean = form;
    clean.Sound = ControlsToSpaces(form.Sound);
    clean.Title = CleanText(form.Title);
    return clean;
}

EditorProblems CheckEverydayForm(const EverydayForm& form)
{
    const EverydayForm clean = CleanEverydayForm(form);
    // Only the problem list of the check result is used.
    return CheckTitleAndTime(clean.Title, clean.Hours, clean.Minutes).Problems;
}

std::optional<Everyday> EverydayFromForm(const EverydayForm& form)
{
    const EverydayForm clean = CleanEverydayForm(form);
    Everyday item;
    std::string error;
    // The error text is discarded, because a failed parse only means nothing is stored.
    if (!ParseTimeBox(clean.Hours, item.Hour, error) || !ParseTimeBox(clean.Minutes, item.Minute, error))
        return std::nullopt;
    // Index 0 is Sunday, matching the order of Days.
    int* const flags[7] = {&item.Sunday,   &item.Monday, &item.Tuesday, &item.Wednesday,
                           &item.Thursday, &item.Friday, &item.Saturday};
    for (int day = 0; day < 7; ++day)
        *flags[day] = clean.Days[day] ? 1 : 0;
    item.Sound = clean.Sound;
    item.Title = clean.Title;
    return item;
}

SaveOutcome StoreEveryday(ItemStore& store, const EverydayEdit& edit, const EverydayForm& form)
{
    const std::optional<Everyday> item = EverydayFromForm(form);
    if (!item)
        return {};
    // The item is found again by value, so a list that shifted since the opening does not make the
    // save replace another item; an item that is gone is inserted.
    const int index = CurrentIndex(store.Everydays(), edit);
    SaveOutcome outcome = index >= 0 ? store.ReplaceEveryday(index, *item) : store.InsertEveryday(*item);
    // The list window selects this position on its next fill.
    store.EverydayFocusIndex = outcome.Position;
    return outcome;
}
