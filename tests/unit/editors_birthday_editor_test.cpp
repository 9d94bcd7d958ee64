/*
 * Tests the birthday editor rules against the store fixture: checking a form for problems, turning
 * a stored entry into a form and back, and storing it with a single write. An edit begins by
 * setting EditBirthdayIndex and calling BeginBirthdayEdit; the returned edit is then what
 * CheckBirthdayForm, BirthdayFromForm and StoreBirthday use to know which record is being changed.
 * Holidays are stored with the year 9999 and shown in the current year handed to
 * BeginBirthdayEdit.
 */
#include "editors/birthday_editor_rules.h"
#include "editors_store_fixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Handed to BeginBirthdayEdit as the year a holiday is shown in, and so also the year a holiday
// turned into a birthday takes.
constexpr int CurrentYear = 2026;

// Every form built here carries the same picture path, so stored records can be compared against
// it.
BirthdayForm Form(bool holiday, CalendarDate date, const char* name)
{
    return BirthdayForm{holiday, date, "/p/pic/Cat.jpg", name};
}

class BirthdayEditor : public EditorStore {
protected:
    // An ASSERT in a helper returns only from the helper, so the calling test goes on running
    // after a failed insert.
    void Add(const Birthday& b) { ASSERT_FALSE(store->InsertBirthday(b).Error.Failed()); }

    // The edit keeps a copy of the record at that index, so later changes to the store do not
    // change which record it is about.
    BirthdayEdit Editing(int index)
    {
        store->EditBirthdayIndex = index;
        return BeginBirthdayEdit(*store, CurrentYear);
    }

    // With the default edit the form is checked as an add, so every stored name counts as taken.
    EditorProblems Check(const BirthdayForm& form, const BirthdayEdit& edit = {})
    {
        return CheckBirthdayForm(form, edit, store->Birthdays());
    }
};

TEST_F(BirthdayEditor, EmptyNameIsRefusedFirst)
{
    Add(Birthday{1980, 5, 1, "", "Anna"});
    // A name of blanks and a tab is empty once cleaned, and the focus goes to the name box.
    EXPECT_THAT(Check(Form(false, {1990, 1, 1}, " \t ")), ElementsAre(EditorProblem{115, {}, "editName"}));
}

TEST_F(BirthdayEditor, TakenNameIsReportedForTheKindChosen)
{
    Add(Birthday{1980, 5, 1, "", "Anna"});
    EXPECT_THAT(Check(Form(true, {2026, 1, 1}, "Anna")), ElementsAre(EditorProblem{117, {}, {}}));
    // The blanks around " Anna " are trimmed before the compare, so it still matches the stored
    // name.
    EXPECT_THAT(Check(Form(false, {1990, 1, 1}, " Anna ")), ElementsAre(EditorProblem{116, {}, {}}));
    // Names compare exactly, letter case included.
    EXPECT_THAT(Check(Form(true, {2026, 1, 1}, "anna")), IsEmpty());
}

TEST_F(BirthdayEditor, EditedEntryMayKeepItsName)
{
    Add(Birthday{1980, 5, 1, "", "Anna"});
    Add(Birthday{1985, 6, 1, "", "Ben"});
    const BirthdayEdit edit = Editing(0);
    // Editing Anna: keeping her own name passes, but taking Ben's name is refused like any taken
    // name.
    EXPECT_THAT(Check(Form(false, {1980, 5, 2}, "Anna"), edit), IsEmpty());
    EXPECT_THAT(Check(Form(false, {1980, 5, 2}, "Ben"), edit), ElementsAre(EditorProblem{116, {}, {}}));
}

TEST_F(BirthdayEditor, BirthdayInTheHolidayYearIsRefused)
{
    const BirthdayForm form = Form(false, {9999, 3, 1}, "Future");
    // A birthday in year 9999 is refused with a report text instead of an entry, focused on the
    // date picker.
    EXPECT_THAT(Check(form), ElementsAre(EditorProblem{EditorProblem::NoEntry, "'01.03.9999' is not a valid date",
                                                       "DateTimePicker01"}));
    // A refused form stores nothing: Position is -1 and the store stays empty.
    EXPECT_EQ(StoreBirthday(*store, {}, form).Position, -1);
    EXPECT_EQ(store->BirthdayCount(), 0);
}

TEST_F(BirthdayEditor, HolidayIsStoredWithTheMarkerYearBehindEntriesOfTheSameDay)
{
    Add(Birthday{1980, 2, 14, "", "Anna"});
    Add(Birthday{1990, 2, 14, "", "Ben"});
    Add(Birthday{1970, 3, 1, "", "Carl"});
    // Resets the write counter so only the save below is counted.
    writes = 0;

    const SaveOutcome outcome = StoreBirthday(*store, {}, Form(true, {2031, 2, 14}, " Valentine\t"));

    // Position 2: the holiday goes behind Anna and Ben, who share its day and month, and in front
    // of Carl; the picked year is ignored.
    EXPECT_EQ(outcome.Position, 2);
    EXPECT_EQ(store->BirthdayFocusIndex, 2);
    EXPECT_EQ(writes, 1);
    EXPECT_EQ(Reloaded().Birthdays()[2], (Birthday{9999, 2, 14, "/p/pic/Cat.jpg", "Valentine"}));
}

TEST_F(BirthdayEditor, EditShowsTheKindAndTheStoredPicture)
{
    Add(Birthday{1975, 8, 9, "/home/a/gone.png", "Anna"});
    Add(Birthday{9999, 12, 25, "/p/pic/Gift.jpg", "Christmas"});
    EXPECT_EQ(BirthdayFormFor(Editing(0)), (BirthdayForm{false, {1975, 8, 9}, "/home/a/gone.png", "Anna"}));
    // The holiday's year 9999 is replaced by the current year in the picker, while the picture
    // path is shown unchanged.
    EXPECT_EQ(BirthdayFormFor(Editing(1)), (BirthdayForm{true, {2026, 12, 25}, "/p/pic/Gift.jpg", "Christmas"}));
    EXPECT_STREQ(BirthdayPickerFormat(true), "dd.MM");
    EXPECT_STREQ(BirthdayPickerFormat(false), "dd.MM.yyyy");
}

// 29 February of a holiday is shown in a leap year, so saving never moves it to 1 March.
TEST_F(BirthdayEditor, LeapDayHolidayIsShownInALeapYearAndKept)
{
    Add(Birthday{9999, 2, 29, "", "Leap day"});
    const BirthdayEdit edit = Editing(0);
    // The current year has no 29 February, so the leap day is shown in the nearest earlier leap
    // year, 2024.
    EXPECT_EQ(edit.Shown, (CalendarDate{2024, 2, 29}));

    StoreBirthday(*store, edit, BirthdayFormFor(edit));

    EXPECT_EQ(store->Birthdays(), (std::vector<Birthday>{{9999, 2, 29, "", "Leap day"}}));
}

TEST_F(BirthdayEditor, StoredDateThatDoesNotExistIsKeptUnlessAnotherIsPicked)
{
    Add(Birthday{1980, 4, 31, "", "Hand-edited"});
    const BirthdayEdit edit = Editing(0);
    BirthdayForm form = BirthdayFormFor(edit);
    EXPECT_EQ(form.Date, (CalendarDate{1980, 4, 30}));
    // The picker shows 30 April, but an untouched picker keeps the stored 31.
    EXPECT_EQ(BirthdayFromForm(form, edit), (Birthday{1980, 4, 31, "", "Hand-edited"}));

    form.Date = {1981, 4, 30};
    EXPECT_EQ(BirthdayFromForm(form, edit), (Birthday{1981, 4, 30, "", "Hand-edited"}));
}

TEST_F(BirthdayEditor, HolidayTurnedIntoABirthdayTakesThePickersYear)
{
    Add(Birthday{9999, 7, 4, "", "Party"});
    const BirthdayEdit edit = Editing(0);
    BirthdayForm form = BirthdayFormFor(edit);
    form.Holiday = false;
    // A holiday made into a birthday takes the picker's year, here the current year, instead of
    // 9999.
    EXPECT_EQ(BirthdayFromForm(form, edit).Year, CurrentYear);
}

TEST_F(BirthdayEditor, EditReplacesTheRecordFoundByValue)
{
    Add(Birthday{1980, 5, 1, "", "Anna"});
    Add(Birthday{1985, 6, 1, "", "Ben"});
    const BirthdayEdit edit = Editing(1);
    // After this delete, index 1 lies past the end, so the save must find Ben by value.
    store->DeleteBirthday(0);

    StoreBirthday(*store, edit, Form(false, {1985, 6, 2}, "Ben"));

    EXPECT_EQ(store->Birthdays(), (std::vector<Birthday>{{1985, 6, 2, "/p/pic/Cat.jpg", "Ben"}}));
}

} // namespace
