/*
 * Checks what a tick reports after a gap in ticking. It reports the range of minutes never
 * handled, with each item passed in it offered once, while the current minute's items fire as
 * usual. Reminders found in the gap wait in OfferedReminds until OfferAnswered returns those still
 * past for deletion. Setting the clock back repeats no handled minute, and a jump of more than a
 * day starts afresh. The last test covers the hand-over from start-up collection to the first
 * tick.
 */
#include "scheduler/check_timer.h"
#include "scheduler/passed_items.h"
#include "scheduler_tick_fixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

using SchedulerMissedMinutes = SchedulerTick;

// Kind prints as a number: the tests show 0 for a reminder, 1 for a daily item and 2 for a
// birthday.
std::vector<std::string> GoneTitles(const std::vector<Gone>& items)
{
    std::vector<std::string> titles;
    for (const Gone& g : items)
        titles.push_back(std::to_string(g.Kind) + " " + g.Title);
    return titles;
}

// Includes the day as well, with no zero padding: 9:06 on the 14th prints "14 9:6".
std::string HourMinute(const ClockReading& r)
{
    return std::to_string(r.Day) + " " + std::to_string(r.Hour) + ":" + std::to_string(r.Minute);
}

TEST_F(SchedulerMissedMinutes, FortyMinutesAsleepAreOfferedAsPassedAndTheCurrentMinuteFires)
{
    reminds = {RemindAt(2006, 3, 14, 9, 30, "missed call", Bell), RemindAt(2006, 3, 14, 9, 50, "now", Horn),
               RemindAt(2006, 3, 14, 10, 0, "future")};
    everydays = {DailyAt(EveryDay, 9, 5, "handled"), DailyAt(EveryDay, 9, 20, "slept through"),
                 DailyAt({1, 0, 0, 0, 0, 0, 1}, 9, 21, "weekends only"), DailyAt(EveryDay, 9, 50, "on time"),
                 DailyAt(EveryDay, 9, 55, "later")};
    clock.Set(2006, 3, 14, 9, 5, 0);
    // Handles 09:05, so "handled" fires here and is not passed later; the clock ends at 09:05:04.
    RunFor(4);

    clock.AdvanceMinutes(45); // 09:50:04
    TickResult r = Tick();
    ASSERT_TRUE(r.Missed.has_value());
    EXPECT_EQ(HourMinute(r.Missed->First), "14 9:6");
    EXPECT_EQ(HourMinute(r.Missed->Last), "14 9:49");
    // Only the gap 09:06..09:49 counts: "weekends only" is skipped on this Tuesday, and 09:50 and
    // later are not passed.
    EXPECT_EQ(GoneTitles(r.PassedItems), (std::vector<std::string>{"0 missed call", "1 slept through"}));
    EXPECT_THAT(r.RemindsToDelete, ElementsAre(reminds[1])) << "only what fired goes at once";
    EXPECT_THAT(r.OfferedReminds, ElementsAre(reminds[0])) << "the missed one waits for the answer";
    EXPECT_EQ(AlertTitles(r.Alerts), (std::vector<std::string>{"remind now", "daily on time"}));
    EXPECT_EQ(r.Sound, (SoundOrder{Horn, true})) << "only what fires now makes a sound";

    // Back to ordinary ticking: nothing is offered twice.
    Delete(r.RemindsToDelete);
    // OfferAnswered returns the offered reminders still past at the answer, here "missed call".
    Delete(timer.OfferAnswered(clock.Now()));
    EXPECT_THAT(reminds, ElementsAre(RemindAt(2006, 3, 14, 10, 0, "future")));
    clock.AdvanceSeconds(58);
    // 09:51:02 follows 09:50 directly, so nothing is missed.
    TickResult next = Tick();
    EXPECT_FALSE(next.Missed.has_value());
    EXPECT_THAT(next.PassedItems, IsEmpty());
}

TEST_F(SchedulerMissedMinutes, SameMinuteNumberAnHourLaterIsANewMinute)
{
    reminds = {RemindAt(2006, 3, 14, 10, 5, "an hour on")};
    clock.Set(2006, 3, 14, 9, 5, 58);
    Tick();
    clock.Set(2006, 3, 14, 10, 5, 0);
    // Equal minute numbers an hour apart still differ, so 09:06..10:04 is a gap and 10:05 fires.
    TickResult r = Tick();
    EXPECT_EQ(AlertTitles(r.Alerts), (std::vector<std::string>{"remind an hour on"}));
    ASSERT_TRUE(r.Missed.has_value());
    EXPECT_EQ(HourMinute(r.Missed->First), "14 9:6");
}

TEST_F(SchedulerMissedMinutes, AGapOverMidnightLosesNeitherDailyItemsNorBirthdays)
{
    // Monday 13 March 23:50 until Thursday 16 March 08:00.
    birthdays = {Birthday{1970, 3, 13, "", "handled on the 13th"}, Birthday{1971, 3, 14, "", "14th"},
                 Birthday{9999, 3, 15, "", "15th"}, Birthday{1972, 3, 16, "", "today"},
                 Birthday{1973, 3, 17, "", "tomorrow"}};
    everydays = {DailyAt({0, 1, 0, 0, 0, 0, 0}, 23, 45, "Monday before"),
                 DailyAt({0, 1, 0, 0, 0, 0, 0}, 23, 55, "Monday after"),
                 DailyAt(EveryDay, 7, 0, "every morning"), DailyAt({0, 0, 0, 0, 0, 1, 0}, 7, 0, "Fridays")};
    clock.Set(2006, 3, 13, 23, 50, 0);
    Tick();

    clock.Set(2006, 3, 16, 8, 0, 0);
    TickResult r = Tick();
    // "every morning" came round on the 14th, 15th and 16th but is listed once. "Monday before" at
    // 23:45 was before the gap and no Friday fell in it; the 13th's birthday was handled by the
    // first tick.
    EXPECT_EQ(GoneTitles(r.PassedItems), (std::vector<std::string>{"1 Monday after", "1 every morning",
                                                                   "2 14th", "2 15th"}))
        << "each item once, however often it came round";
    EXPECT_EQ(AlertTitles(r.Alerts), (std::vector<std::string>{"birthday today", "eve tomorrow"}));
    // The birthday check of the 16th ran, so the day is saved.
    EXPECT_EQ(settings.BirthdayCheckDay, 16);
}

TEST_F(SchedulerMissedMinutes, ClockSetBackRepeatsNoAlertButNewRemindersStillFire)
{
    everydays = {DailyAt(EveryDay, 9, 30, "daily"), DailyAt(EveryDay, 10, 9, "after")};
    settings.Talk = true;
    settings.TalkAtTime = false;
    clock.Set(2006, 3, 14, 9, 29, 0);
    // Handles 09:29 through 10:08, 40 minutes of two-second ticks.
    EXPECT_EQ(AlertTitles(RunFor(40 * 60)), (std::vector<std::string>{"daily daily"})); // to 10:08:58

    clock.Set(2006, 3, 14, 9, 5, 0);
    reminds = {RemindAt(2006, 3, 14, 9, 40, "set while behind")};
    std::vector<AlertOrder> alerts;
    bool spoke = false, missed = false;
    // From 09:05 for 70 minutes: up to 10:08 every minute was handled before, so only new items
    // fire; 10:09 onward was never handled.
    for (int t = 0; t < 70 * 60; t += 2) { // until 10:15
        TickResult r = Tick();
        alerts.insert(alerts.end(), r.Alerts.begin(), r.Alerts.end());
        spoke = spoke || r.SpokenHour.has_value();
        missed = missed || r.Missed.has_value();
        Delete(r.RemindsToDelete);
        clock.AdvanceSeconds(2);
    }
    EXPECT_EQ(AlertTitles(alerts), (std::vector<std::string>{"remind set while behind", "daily after"}))
        << "09:30 had its turn; 10:09 had not";
    EXPECT_FALSE(spoke) << "10:00 was announced already";
    EXPECT_FALSE(missed);

    // Once past the old time, everything is as usual.
    everydays.push_back(DailyAt(EveryDay, 10, 20, "new"));
    // The clock is now at 10:15 and six more minutes pass 10:20, so the added item fires.
    EXPECT_EQ(AlertTitles(RunFor(6 * 60)), (std::vector<std::string>{"daily new"}));
}

TEST_F(SchedulerMissedMinutes, ClockCorrectedByMoreThanADayStartsAfresh)
{
    everydays = {DailyAt(EveryDay, 9, 0, "daily")};
    clock.Set(2027, 3, 14, 9, 0, 0);
    Tick();
    clock.Set(2006, 3, 14, 9, 0, 0);
    TickResult r = Tick();
    // Going back over a year leaves no minute range to compare, so 09:00 of 2006 is treated as
    // new.
    EXPECT_EQ(AlertTitles(r.Alerts), (std::vector<std::string>{"daily daily"}));
    EXPECT_FALSE(r.Missed.has_value());
    EXPECT_FALSE(r.RepeatedMinute);
}

struct HandOverCase {
    int FirstTickMinute, FirstTickSecond;
    std::vector<std::string> Passed, Alerts;
};

TEST(SchedulerStartHandOver, AMinuteTurningBetweenStartUpCollectionAndFirstTickIsNotLost)
{
    const std::vector<Remind> reminds = {RemindAt(2006, 3, 14, 10, 0, "ten")};
    const HandOverCase cases[] = {
        {0, 59, {}, {"remind ten"}}, // the first tick still in 10:00: it fires
        {1, 1, {"0 ten"}, {}},       // 10:01 already: offered as passed
    };
    for (const HandOverCase& c : cases) {
        AppSettings settings;
        // Collection at 10:00:58 finds the 10:00 reminder not yet passed.
        const FakeClock collectedAt{2006, 3, 14, 10, 0, 58};
        const PassedCollection atStart =
            CollectPassedItems(DueLists{reminds, {}, {}}, collectedAt.Now(), settings);
        EXPECT_THAT(atStart.Items, IsEmpty());

        // CheckStateAfterCollecting hands the collection's minute to the timer, so a first tick
        // after 10:00 treats that minute as missed rather than lost; no sound file exists here.
        CheckTimer timer{"/prog/", [](const std::string&) { return false; },
                         CheckStateAfterCollecting(collectedAt.Now())};
        const FakeClock first{2006, 3, 14, 10, c.FirstTickMinute, c.FirstTickSecond};
        const TickResult r = timer.Tick(first.Now(), DueLists{reminds, {}, {}}, settings);
        EXPECT_EQ(GoneTitles(r.PassedItems), c.Passed);
        EXPECT_EQ(AlertTitles(r.Alerts), c.Alerts);
        // A reminder that fired is to be deleted at once; one offered as passed waits for the
        // answer instead.
        EXPECT_THAT(c.Alerts.empty() ? r.OfferedReminds : r.RemindsToDelete, ElementsAre(reminds[0]));
    }
}

} // namespace
