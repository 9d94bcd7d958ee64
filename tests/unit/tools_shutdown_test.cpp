/*
 * Tests the plain logic behind the scheduled shutdown tool. ScheduleShutdown turns an action and a
 * time into a schedule whose countdown starts one minute earlier and wraps past midnight.
 * CountdownDue fires only at that minute, and only while an action is set. CheckShutdownTime
 * checks the two combo box texts and reports one problem per bad box, naming the box to focus.
 * ShutdownCountdownCounter counts the seconds left until the end of the minute, and
 * ShutdownTextsFor picks each action's language entries.
 */
#include "tools/shutdown_countdown.h"
#include "tools/shutdown_schedule.h"
#include "tools/shutdown_texts.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace ShutdownActions;

TEST(ShutdownSchedule, CountdownStartsOneMinuteBeforeTheEnteredTime)
{
    struct Case {
        int hour, minute;
        int countdownHour, countdownMinute;
    } cases[] = {
        {9, 6, 9, 5},
        {10, 0, 9, 59},
        {0, 0, 23, 59}, // midnight counts down from the evening before
        {0, 30, 0, 29},
        {23, 59, 23, 58},
    };
    for (const Case& c : cases) {
        // Every case uses Reboot; the action is stored unchanged next to the entered time and the
        // countdown time.
        const ShutdownSchedule s = ScheduleShutdown(Reboot, c.hour, c.minute);
        EXPECT_EQ(s, (ShutdownSchedule{Reboot, c.hour, c.minute, c.countdownHour, c.countdownMinute}))
            << c.hour << ":" << c.minute;
    }
}

TEST(ShutdownSchedule, CountdownIsDueOnlyAtItsMinuteAndOnlyWithAnAction)
{
    // Midnight's countdown minute is 23:59, so neither the entered time nor a neighbouring hour or
    // minute matches.
    const ShutdownSchedule midnight = ScheduleShutdown(ShutDown, 0, 0);
    EXPECT_TRUE(CountdownDue(midnight, 23, 59));
    EXPECT_FALSE(CountdownDue(midnight, 0, 0));
    EXPECT_FALSE(CountdownDue(midnight, 22, 59));
    EXPECT_FALSE(CountdownDue(midnight, 23, 58));

    // "None" with Ok, and a cancelled countdown, leave nothing armed.
    EXPECT_FALSE(CountdownDue(ScheduleShutdown(None, 0, 0), 23, 59));
    // A cancelled countdown keeps its times and only clears Action, and that alone makes it not
    // due.
    ShutdownSchedule cancelled = midnight;
    cancelled.Action = None;
    EXPECT_FALSE(CountdownDue(cancelled, 23, 59));
}

TEST(ShutdownTimeCheck, EachFaultyBoxGivesTheTimeMessageAndTheFocus)
{
    struct Case {
        const char* hours;
        const char* minutes;
        std::vector<std::string> focus; // the boxes named by the problems, in order
        int hour, minute;               // when passed
    } cases[] = {
        {"09", "06", {}, 9, 6},
        {"7", "5", {}, 7, 5},
        {"23", "59", {}, 23, 59},
        {"00", "00", {}, 0, 0},
        {"24", "00", {"cmbHours"}, 0, 0},
        {"00", "60", {"cmbMinutes"}, 0, 0},
        {"99", "99", {"cmbHours", "cmbMinutes"}, 0, 0}, // both reported, the focus ends on the minutes
        {"", "05", {"cmbHours"}, 0, 0},                  // emptied with Delete: no number
        {"12", "", {"cmbMinutes"}, 0, 0},
        {"-1", "x", {"cmbHours", "cmbMinutes"}, 0, 0}, // pasted text
    };
    for (const Case& c : cases) {
        // Problems come one per faulty box, hours before minutes, so the collected focus names are
        // compared in that order.
        const ShutdownTimeCheck check = CheckShutdownTime(c.hours, c.minutes);
        std::vector<std::string> focus;
        for (const EditorProblem& p : check.Problems) {
            // Every problem names the same language entry, 107, whichever box is wrong.
            EXPECT_EQ(p.Entry, 107) << c.hours << ":" << c.minutes;
            focus.push_back(p.Focus);
        }
        EXPECT_EQ(focus, c.focus) << c.hours << ":" << c.minutes;
        EXPECT_EQ(check.Passed(), c.focus.empty());
        if (check.Passed()) {
            // Hour and Minute are compared only when the check passed; after a failure their
            // values are not tested.
            EXPECT_EQ(check.Hour, c.hour);
            EXPECT_EQ(check.Minute, c.minute);
        }
    }
}

// Ticks until the counter runs out; the seconds shown before each tick.
std::vector<int> RunCountdown(int startSecond)
{
    ShutdownCountdownCounter counter;
    counter.Start(startSecond);
    std::vector<int> shown{counter.SecondsLeft()};
    while (!counter.Tick()) {
        shown.push_back(counter.SecondsLeft());
        // The cap of 100 ends a counter that never runs out; the size check below then fails
        // instead of the test hanging.
        if (shown.size() > 100)
            break;
    }
    return shown;
}

TEST(ShutdownCountdownCounter, RunsOutOneTickAfterShowingZeroWhateverTheStartSecond)
{
    for (int start : {0, 2, 30, 59}) {
        const std::vector<int> shown = RunCountdown(start);
        // Shown: 60 - start down to 0, then one more tick runs it out.
        ASSERT_EQ(int(shown.size()), 61 - start) << start;
        EXPECT_EQ(shown.front(), 60 - start);
        EXPECT_EQ(shown.back(), 0);
        // Each tick lowers the shown value by exactly one.
        for (size_t i = 1; i < shown.size(); ++i)
            EXPECT_EQ(shown[i], shown[i - 1] - 1);
    }
    // Opened at second 2: shows 58 and runs 59 ticks.
    EXPECT_EQ(RunCountdown(2).front(), 58);
    EXPECT_EQ(RunCountdown(2).size(), 59u);
}

TEST(ShutdownTexts, ComeFromTheEntriesOfTheAction)
{
    LanguageTable table = LanguageTable::BuiltInEnglish();
    // Entries 197 to 211 are overwritten with their own numbers, so each text shows where it came
    // from: ShutDown uses 197, 209, 201 and 205, and each later action adds one to each.
    for (int entry = 197; entry <= 211; ++entry)
        table.SetEntry(entry, "e" + std::to_string(entry));
    struct Case {
        int action;
        const char* caption;
        const char* sentence;
        const char* inProgress;
        const char* failure;
    } cases[] = {
        {ShutDown, "e197", "e209", "e201...", "e205"},
        {Reboot, "e198", "e210", "e202...", "e206"},
        {LogOff, "e199", "e211", "e203...", "e207"},
        {None, "", "", "", ""},
        {4, "", "", "", ""},
    };
    for (const Case& c : cases) {
        // None and the out-of-range 4 give empty texts, and the in-progress text adds "..." to its
        // entry.
        const ShutdownTexts t = ShutdownTextsFor(c.action, table);
        EXPECT_EQ(t.Caption, c.caption) << c.action;
        EXPECT_EQ(t.Sentence, c.sentence) << c.action;
        EXPECT_EQ(t.InProgress, c.inProgress) << c.action;
        EXPECT_EQ(t.Failure, c.failure) << c.action;
    }
}

} // namespace
