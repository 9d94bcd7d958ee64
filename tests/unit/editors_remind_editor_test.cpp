/*
 * Tests the reminder editor rules: CheckRemindForm reports problems in a fixed order with the
 * control to focus, the past-moment and clash checks against a fixed present, and StoreRemind
 * writing the cleaned form at its sorted place with one write. An edit begins with EditRemindIndex
 * and BeginRemindEdit; the save then finds its record by value, stores it as new when it is gone,
 * and stores nothing when the form does not convert.
 */
#include "editors/remind_editor_rules.h"
#include "editors_store_fixture.h"
#include "platform/fake_clock.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The present of every check: 14 March 2026, 09:04:55.
const ClockReading Now = FakeClock(2026, 3, 14, 9, 4, 55).Now();

// Every form carries the same sound and empty details, so only date, time and title vary.
RemindForm Form(CalendarDate date, const char* hours, const char* minutes, const char* title = "Call")
{
    return RemindForm{date, hours, minutes, "/p/sound/Bell.wav", title, ""};
}

// A stored reminder with no sound or details.
Remind At(int year, int month, int day, int hour, int minute, const char* title)
{
    return Remind{year, month, day, hour, minute, "", title, ""};
}

// A problem named by a language entry, with the control to focus, empty when none.
EditorProblem Message(int entry, const char* focus = "")
{
    return {entry, {}, focus};
}

// A problem with no entry that carries its own text, as for a time text that is no number.
EditorProblem Report(const char* text, const char* focus)
{
    return {EditorProblem::NoEntry, text, focus};
}

// The name becomes the test instance name through the lambda given to INSTANTIATE_TEST_SUITE_P.
struct CheckCase {
    const char* name;
    RemindForm form;
    EditorProblems expected;
};

class RemindChecks : public ::testing::TestWithParam<CheckCase> {};

TEST_P(RemindChecks, ReportInOrderWithFocus)
{
    // One reminder ahead and one whose moment passed while it stayed in the list.
    const std::vector<Remind> reminds = {At(2026, 3, 1, 10, 0, "old"), At(2026, 3, 20, 10, 0, "Dentist")};
    // Each case is checked as an add against the same two reminders and the fixed present.
    EXPECT_EQ(CheckRemindForm(GetParam().form, RemindEdit{}, reminds, Now), GetParam().expected);
}

const CalendarDate Later{2026, 3, 20};
const CalendarDate Today{2026, 3, 14};

// Among the cases, 09:04 today is the present minute and counts as past while 09:05 passes; the
// clash with "Dentist" at 10:00 on the 20th is reported only when the moment is not past.
INSTANTIATE_TEST_SUITE_P(
    Add, RemindChecks,
    ::testing::Values(
        CheckCase{"Accepted", Form(Later, "7", "30"), {}},
        CheckCase{"BlankTitle", Form(Later, "10", "30", "   "), {Message(106, "editTitle")}},
        CheckCase{"ControlCharactersOnlyTitle", Form(Later, "10", "30", "\t\r\n"), {Message(106, "editTitle")}},
        CheckCase{"Hour24", Form(Later, "24", "00"), {Message(107, "cmbHours")}},
        CheckCase{"Minute60", Form(Later, "10", "60"), {Message(107, "cmbMinutes")}},
        CheckCase{"NegativeHour", Form(Later, "-1", "00"), {Message(107, "cmbHours")}},
        CheckCase{"NegativeMinute", Form(Later, "10", "-5"), {Message(107, "cmbMinutes")}},
        // Independent checks: every failing one is reported, the focus ends on the last.
        CheckCase{"BlankTitleAndHour25", Form(Later, "25", "00", " "),
                  {Message(106, "editTitle"), Message(107, "cmbHours")}},
        CheckCase{"AllThree", Form(Later, "99", "99", ""),
                  {Message(106, "editTitle"), Message(107, "cmbHours"), Message(107, "cmbMinutes")}},
        // A time text that is no number stops the checking where it stands.
        CheckCase{"EmptyHourStops", Form(Later, "", "99", ""),
                  {Message(106, "editTitle"), Report("'' is not a valid integer value", "cmbHours")}},
        CheckCase{"BadMinute", Form(Later, "10", "1x"), {Report("'1x' is not a valid integer value", "cmbMinutes")}},
        // Minute precision: the present minute is past, the next one is future.
        CheckCase{"PresentMinute", Form(Today, "09", "04"), {Message(108)}},
        CheckCase{"NextMinute", Form(Today, "09", "05"), {}},
        CheckCase{"Yesterday", Form({2026, 3, 13}, "23", "59"), {Message(108)}},
        // The moment is only looked at once the fields are right.
        CheckCase{"PastButHourWrong", Form(Today, "24", "00"), {Message(107, "cmbHours")}},
        CheckCase{"Clash", Form(Later, "10", "00"), {Message(109)}},
        CheckCase{"PastAndClashReportsOnlyPast", Form({2026, 3, 1}, "10", "00"), {Message(108)}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RemindFocus, EndsOnTheLastControlNamed)
{
    // The focus ends on cmbHours, the later of two; a problem naming no control leaves no focus.
    EXPECT_EQ(FinalFocus({Message(106, "editTitle"), Message(107, "cmbHours")}), "cmbHours");
    EXPECT_EQ(FinalFocus({Message(109)}), "");
}

TEST(RemindMessages, TextComesFromTheEntryOrTheReport)
{
    const LanguageTable english = LanguageTable::BuiltInEnglish();
    // A problem with an entry takes the table's text; a report keeps its own text.
    EXPECT_EQ(MessageText(Message(106), english), english.Entry(106));
    EXPECT_EQ(MessageText(Report("'x' is not a valid integer value", "cmbHours"), english),
              "'x' is not a valid integer value");
}

class RemindEditor : public EditorStore {
protected:
    void Add(const Remind& r) { ASSERT_FALSE(store->InsertRemind(r).Error.Failed()); }

    // Copies the record at that index into the edit, or opens an add when the index is outside the
    // list.
    RemindEdit Editing(int index)
    {
        store->EditRemindIndex = index;
        return BeginRemindEdit(*store);
    }
};

TEST_F(RemindEditor, AddStoresCleanedValuesAtTheSortedPlaceWithOneWrite)
{
    Add(At(2026, 3, 20, 8, 0, "early"));
    Add(At(2026, 3, 21, 8, 0, "late"));
    // Resets the counter so only the save below is counted.
    writes = 0;
    // Fields in order: date, hours, minutes, sound, title and details, each holding control
    // characters or blanks.
    RemindForm form{Later, "7", "5", "/p/my\tsound.wav", "  Call\tBob ", "first line\r\nsecond\tline\n"};
    const RemindEdit add = BeginRemindEdit(*store);
    // ASSERT: storing a form the check refuses would test nothing useful.
    ASSERT_THAT(CheckRemindForm(form, add, store->Reminds(), Now), IsEmpty());

    const SaveOutcome outcome = StoreRemind(*store, add, form);

    // 07:05 on the 20th comes before "early" at 08:00 that day, so the new item takes position 0.
    EXPECT_EQ(outcome.Position, 0);
    EXPECT_EQ(store->RemindFocusIndex, 0);
    EXPECT_EQ(writes, 1);
    // The sound path's tab becomes a space, the title is trimmed, and the detail lines are joined
    // by one space.
    const Remind stored{2026, 3, 20, 7, 5, "/p/my sound.wav", "Call Bob", "first line second line"};
    EXPECT_EQ(Reloaded().Reminds().front(), stored);
}

TEST_F(RemindEditor, CleaningGivesTheTextsToWriteBack)
{
    const RemindForm clean = CleanRemindForm(RemindForm{Later, "10", "00", "", "\tTitle\t", "a\nb"});
    EXPECT_EQ(clean.Title, "Title");
    EXPECT_EQ(clean.Details, "a b");
}

TEST_F(RemindEditor, EditShowsTheStoredValuesInTwoDigits)
{
    Add(Remind{2026, 5, 1, 7, 3, "/p/sound/Bell.wav", "Title", "Details"});
    const RemindEdit edit = Editing(0);
    ASSERT_TRUE(edit.Target.Editing());
    // Hours and minutes are shown in two digits, 7 and 3 as "07" and "03".
    EXPECT_EQ(RemindFormFor(edit), (RemindForm{{2026, 5, 1}, "07", "03", "/p/sound/Bell.wav", "Title", "Details"}));
}

TEST_F(RemindEditor, EditIndexOutsideTheListOpensAnAdd)
{
    Add(At(2026, 5, 1, 7, 0, "only"));
    // Index 1 is past the single item and -1 is before it; both open an add with an empty form.
    EXPECT_FALSE(Editing(1).Target.Editing());
    EXPECT_FALSE(Editing(-1).Target.Editing());
    EXPECT_EQ(RemindFormFor(Editing(5)), RemindForm{});
}

TEST_F(RemindEditor, KeepingTheEditedMomentIsNoClashMovingOntoAnotherIs)
{
    Add(At(2026, 3, 20, 10, 0, "a"));
    Add(At(2026, 3, 21, 10, 0, "b"));
    const RemindEdit edit = Editing(0);
    // Keeping the edited item's own moment is no clash; moving onto the moment of "b" is.
    EXPECT_THAT(CheckRemindForm(Form(Later, "10", "00", "renamed"), edit, store->Reminds(), Now), IsEmpty());
    EXPECT_THAT(CheckRemindForm(Form({2026, 3, 21}, "10", "00"), edit, store->Reminds(), Now),
                ElementsAre(Message(109)));
}

TEST_F(RemindEditor, SavingAnEditMovesTheItemWithOneWrite)
{
    Add(At(2026, 3, 20, 10, 0, "a"));
    Add(At(2026, 3, 21, 10, 0, "b"));
    const RemindEdit edit = Editing(0);
    writes = 0;
    // Moved to the 22nd, the item is sorted behind "b" and takes position 1.
    const SaveOutcome outcome = StoreRemind(*store, edit, Form({2026, 3, 22}, "10", "00", "a moved"));
    EXPECT_EQ(outcome.Position, 1);
    EXPECT_EQ(writes, 1);
    EXPECT_EQ(Reloaded().Reminds(),
              (std::vector<Remind>{At(2026, 3, 21, 10, 0, "b"), Remind{2026, 3, 22, 10, 0, "/p/sound/Bell.wav", "a moved", ""}}));
}

// The check timer removes a reminder that fell due while another one is open
// in the editor: the edit index then names the wrong item.
TEST_F(RemindEditor, EditFindsItsRecordAfterTheListShifted)
{
    Add(At(2026, 3, 14, 9, 5, "falls due"));
    Add(At(2026, 3, 20, 10, 0, "edited"));
    Add(At(2026, 3, 21, 10, 0, "other"));
    const RemindEdit edit = Editing(1);
    // After this delete, index 1 names "other"; the save must still find "edited" by value.
    store->DeleteRemind(0);

    StoreRemind(*store, edit, Form({2026, 3, 25}, "10", "00", "edited later"));

    const std::vector<Remind>& reminds = store->Reminds();
    ASSERT_EQ(reminds.size(), 2u);
    EXPECT_EQ(reminds[0].Title, "other");
    EXPECT_EQ(reminds[1].Title, "edited later");
}

TEST_F(RemindEditor, EditOfAReminderThatIsGoneIsStoredAsNew)
{
    Add(At(2026, 3, 14, 9, 5, "edited, falls due"));
    Add(At(2026, 3, 21, 10, 0, "other"));
    const RemindEdit edit = Editing(0);
    // The edited reminder is deleted before the save, so no record matches it any more.
    store->DeleteRemind(0);

    const SaveOutcome outcome = StoreRemind(*store, edit, Form({2026, 3, 25}, "10", "00", "kept"));

    // With nothing to replace, the form is inserted as new and sorted behind "other".
    EXPECT_EQ(outcome.Position, 1);
    EXPECT_EQ(store->RemindFocusIndex, 1);
    ASSERT_EQ(store->Reminds().size(), 2u);
    EXPECT_EQ(store->Reminds()[0].Title, "other");
    EXPECT_EQ(store->Reminds()[1].Title, "kept");
}

// A hand-edited date the picker cannot show does not move the reminder.
TEST_F(RemindEditor, StoredDateThatDoesNotExistIsKeptUnlessAnotherIsPicked)
{
    Add(At(2027, 4, 31, 10, 0, "hand-edited"));
    const RemindEdit edit = Editing(0);
    EXPECT_EQ(edit.Shown, (CalendarDate{2027, 4, 30}));
    RemindForm form = RemindFormFor(edit);
    // The day 31 survives because the picker still shows the date it was given.
    EXPECT_EQ(RemindFromForm(form, edit)->Day, 31);

    form.Date = {2027, 4, 29};
    EXPECT_EQ(RemindFromForm(form, edit)->Day, 29);
}

TEST_F(RemindEditor, FormThatDoesNotConvertStoresNothing)
{
    // An empty hour text does not convert: Position -1, no write, and the store stays empty.
    const SaveOutcome outcome = StoreRemind(*store, RemindEdit{}, Form(Later, "", "00"));
    EXPECT_EQ(outcome.Position, -1);
    EXPECT_EQ(writes, 0);
    EXPECT_TRUE(store->Reminds().empty());
}

TEST_F(RemindEditor, FailedWriteIsReportedAndTheListKeepsTheItem)
{
    ItemFileOps failing;
    // Every write fails as a full disk would, with ENOSPC.
    failing.Write = [](const std::string&, const ByteProducer&) { return FileError::FromErrno(ENOSPC); };
    // A second store on the fixture's folder that uses the failing file operations.
    ItemStore full(folder.Path(), failing);
    const SaveOutcome outcome = StoreRemind(full, RemindEdit{}, Form(Later, "10", "00"));
    EXPECT_TRUE(outcome.Error.Failed());
    // The failed write is reported, yet the list in memory still holds the new item.
    EXPECT_EQ(full.RemindCount(), 1);
}

} // namespace
