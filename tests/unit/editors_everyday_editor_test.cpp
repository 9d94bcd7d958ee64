/*
 * Tests the everyday editor rules: CheckEverydayForm checks the title and the hour and minute
 * texts only, EverydayFormFor turns an edit into the form shown, and StoreEveryday stores the form
 * in time order with one write. An edit begins by setting EditEverydayIndex and calling
 * BeginEverydayEdit, and the save later finds the edited record by value.
 */
#include "editors/everyday_editor_rules.h"
#include "editors_store_fixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Hours and minutes are texts, as typed into the boxes, so out-of-range and non-numeric values can
// be tried.
EverydayForm Form(const char* hours, const char* minutes, const char* title = "Tea")
{
    EverydayForm form;
    form.Hours = hours;
    form.Minutes = minutes;
    form.Title = title;
    return form;
}

TEST(EverydayChecks, TitleHourAndMinuteOnly)
{
    // Any hour and minute in range is accepted, whatever the present time.
    EXPECT_THAT(CheckEverydayForm(Form("00", "00")), IsEmpty());
    EXPECT_THAT(CheckEverydayForm(Form("23", "59")), IsEmpty());
    // Problems come in the order title, hours, minutes; a title of a tab and a blank counts as
    // empty.
    EXPECT_THAT(CheckEverydayForm(Form("24", "60", "\t ")),
                ElementsAre(EditorProblem{106, {}, "editTitle"}, EditorProblem{107, {}, "cmbHours"},
                            EditorProblem{107, {}, "cmbMinutes"}));
    // -3 is a number out of range and gets the range entry; "x" is no number and gets a report
    // text instead.
    EXPECT_THAT(CheckEverydayForm(Form("-3", "x")),
                ElementsAre(EditorProblem{107, {}, "cmbHours"},
                            EditorProblem{EditorProblem::NoEntry, "'x' is not a valid integer value", "cmbMinutes"}));
}

TEST(EverydayForms, AddStartsWithEveryDayAndAnEmptyTitle)
{
    // A default EverydayEdit is an add, so every day starts checked.
    const EverydayForm form = EverydayFormFor(EverydayEdit{});
    EXPECT_EQ(form.Days, (std::array<bool, 7>{true, true, true, true, true, true, true}));
    EXPECT_EQ(form.Title, "");
}

class EverydayEditor : public EditorStore {
protected:
    void Add(int hour, int minute, const char* title)
    {
        // Every day flag set and no sound; only the time and title differ between items.
        ASSERT_FALSE(store->InsertEveryday(Everyday{1, 1, 1, 1, 1, 1, 1, hour, minute, "", title}).Error.Failed());
    }
};

TEST_F(EverydayEditor, EditShowsExactlyTheFlaggedDays)
{
    // Only the value 1 counts as set: a hand-edited 2 shows unchecked.
    ASSERT_FALSE(store->InsertEveryday(Everyday{0, 1, 2, 0, 0, 1, 0, 8, 5, "/s.wav", "Gym"}).Error.Failed());
    // EditEverydayIndex picks the record that BeginEverydayEdit copies into the edit.
    store->EditEverydayIndex = 0;
    const EverydayForm form = EverydayFormFor(BeginEverydayEdit(*store));
    EXPECT_EQ(form.Days, (std::array<bool, 7>{false, true, false, false, false, true, false}));
    // Hours and minutes are shown in two digits, 8 and 5 as "08" and "05".
    EXPECT_EQ(form.Hours, "08");
    EXPECT_EQ(form.Minutes, "05");
    EXPECT_EQ(form.Sound, "/s.wav");
}

TEST_F(EverydayEditor, NewItemGoesInFrontOfThoseWithTheSameTime)
{
    Add(8, 30, "first");
    Add(8, 30, "second");
    // The one-digit hour "8" is accepted; the title's blanks and tab are trimmed when stored.
    EverydayForm form = Form("8", "30", " newest\t");
    form.Days = {false, false, false, false, false, false, false};
    writes = 0;

    const SaveOutcome outcome = StoreEveryday(*store, EverydayEdit{}, form);

    // Position 0: the new item is stored in front of both items that already have 08:30.
    EXPECT_EQ(outcome.Position, 0);
    EXPECT_EQ(store->EverydayFocusIndex, 0);
    EXPECT_EQ(writes, 1);
    // No day checked is stored as seven zero flags.
    EXPECT_EQ(Reloaded().Everydays().front(), (Everyday{0, 0, 0, 0, 0, 0, 0, 8, 30, "", "newest"}));
}

TEST_F(EverydayEditor, EditReplacesTheRecordFoundByValue)
{
    Add(7, 0, "a");
    Add(9, 0, "b");
    store->EditEverydayIndex = 0;
    const EverydayEdit edit = BeginEverydayEdit(*store);
    // Another item arrives in front meanwhile: index 0 now names it.
    Add(6, 0, "arrived");
    writes = 0;

    // The edit still holds "a", so the save replaces that record and not the new item now at index
    // 0.
    const SaveOutcome outcome = StoreEveryday(*store, edit, Form("10", "00", "a later"));

    EXPECT_EQ(writes, 1);
    // Moved to 10:00, the item is sorted behind "arrived" at 06:00 and "b" at 09:00.
    EXPECT_EQ(outcome.Position, 2);
    ASSERT_EQ(store->EverydayCount(), 3);
    EXPECT_EQ(store->Everydays()[0].Title, "arrived");
    EXPECT_EQ(store->Everydays()[1].Title, "b");
    EXPECT_EQ(store->Everydays()[2].Title, "a later");
}

} // namespace
