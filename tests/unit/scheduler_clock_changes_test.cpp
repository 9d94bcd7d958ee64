// The clock moved while the program runs: forward by mistake and back, set
// back by a day, the daylight-saving fall-back hour, small corrections.
#include "scheduler/check_timer.h"
#include "scheduler/passed_items.h"
#include "scheduler_tick_fixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Runs the timer for the given seconds, two-second ticks, and gathers the
// alert titles and announced hours; fired reminders are deleted as the main
// window does.
struct Heard {
    std::vector<std::string> Alerts;
    std::vector<int> Spoken;
};

class ClockChanges : public SchedulerTick {
protected:
    Heard Run(int seconds)
    {
        Heard heard;
        for (int t = 0; t < seconds; t += 2) {
            TickResult r = Tick();
            for (const std::string& title : AlertTitles(r.Alerts))
                heard.Alerts.push_back(title);
            if (r.SpokenHour)
                heard.Spoken.push_back(*r.SpokenHour);
            Delete(r.RemindsToDelete);
            clock.AdvanceSeconds(2);
        }
        return heard;
    }
};

TEST_F(ClockChanges, AYearForwardAndBackLosesNoReminderBeforeTheAnswer)
{
    const Remind april = RemindAt(2026, 4, 1, 9, 0, "April");
    const Remind december = RemindAt(2026, 12, 24, 18, 0, "December");
    const Remind meanwhile = RemindAt(2026, 3, 14, 10, 3, "in the lost minutes");
    reminds = {april, december, meanwhile};
    clock.Set(2026, 3, 14, 10, 0, 0);
    Run(60);

    clock.Set(2027, 3, 14, 10, 1, 0); // six seconds a year ahead
    TickResult ahead = Tick();
    EXPECT_THAT(ahead.OfferedReminds, ElementsAre(april, december, meanwhile));
    EXPECT_THAT(ahead.RemindsToDelete, IsEmpty()) << "nothing leaves the list before the answer";

    clock.Set(2026, 3, 14, 10, 5, 0); // back, the question still open
    Tick();
    clock.Set(2027, 3, 14, 10, 6, 0); // a second jump while it is open
    EXPECT_THAT(Tick().OfferedReminds, IsEmpty()) << "what waits for an answer is not offered twice";
    clock.Set(2026, 3, 14, 10, 6, 30);
    Tick();

    Delete(timer.OfferAnswered(clock.Now()));
    EXPECT_THAT(reminds, ElementsAre(april, december)) << "only what is still past at the answer goes";
    EXPECT_THAT(timer.OfferAnswered(clock.Now()), IsEmpty()) << "an answer settles the offer";
}

TEST_F(ClockChanges, AnOfferedReminderWhoseMomentComesBackFiresOnce)
{
    const Remind later = RemindAt(2026, 3, 14, 10, 2, "later");
    reminds = {later, later}; // twins: the answer must not take the second
    clock.Set(2026, 3, 14, 10, 0, 0);
    Tick();
    clock.Set(2026, 3, 15, 10, 0, 0);
    EXPECT_THAT(Tick().OfferedReminds, ElementsAre(later, later));
    clock.Set(2026, 3, 14, 10, 1, 0);
    EXPECT_EQ(Run(2 * 60).Alerts, (std::vector<std::string>{"remind later", "remind later"}));
    EXPECT_THAT(timer.OfferAnswered(clock.Now()), IsEmpty());
    EXPECT_THAT(reminds, IsEmpty());
}

TEST(SchedulerOfferAnswer, OnlyRemindersStillBeforeTheAnswerMinuteGo)
{
    const std::vector<Remind> offered = {RemindAt(2026, 3, 14, 10, 4, "minute before"),
                                         RemindAt(2026, 3, 14, 10, 5, "this minute"),
                                         RemindAt(2025, 12, 31, 23, 59, "last year"),
                                         RemindAt(2027, 1, 1, 0, 0, "next year")};
    const FakeClock answeredAt{2026, 3, 14, 10, 5, 59};
    EXPECT_THAT(RemindsStillPassed(offered, answeredAt.Now()), ElementsAre(offered[0], offered[2]));
}

TEST_F(ClockChanges, ClockCorrectedBackByADayFiresThatDaysItems)
{
    // Started with the clock a day ahead; then corrected.
    everydays = {DailyAt(EveryDay, 9, 30, "daily")};
    birthdays = {Birthday{1970, 3, 14, "", "Anna"}};
    settings.Talk = true;
    settings.TalkAtTime = false;
    clock.Set(2006, 3, 15, 9, 0, 0);
    const Heard wrongDay = Run(90 * 60);
    EXPECT_EQ(wrongDay.Alerts, (std::vector<std::string>{"daily daily"}));

    clock.Set(2006, 3, 14, 9, 1, 0);
    const Heard rightDay = Run(90 * 60);
    EXPECT_EQ(rightDay.Alerts, (std::vector<std::string>{"birthday Anna", "daily daily"}));
    EXPECT_THAT(rightDay.Spoken, ElementsAre(10));
}

struct SetBackCase {
    const char* Name;
    int BackMinutes; // how far the clock goes back after 02:00
    std::vector<std::string> Alerts; // heard in the hour after
};

class ClockSetBack : public ClockChanges, public ::testing::WithParamInterface<SetBackCase> {};

TEST_P(ClockSetBack, HandledMinutesRepeatNothingOthersFire)
{
    // Running since the evening before; the clock goes back at 02:00.
    everydays = {DailyAt(EveryDay, 1, 30, "half past one"), DailyAt(EveryDay, 1, 58, "two to two"),
                 DailyAt(EveryDay, 2, 20, "twenty past two")};
    settings.Talk = true;
    settings.TalkAtTime = false;
    settings.TalkFrom = 0;
    settings.TalkTo = 23;
    clock.Set(2006, 10, 28, 22, 0, 0);
    Run(4 * 3600 + 2); // 02:00 handled
    clock.AdvanceMinutes(-GetParam().BackMinutes);
    const Heard after = Run(3600);
    EXPECT_EQ(after.Alerts, GetParam().Alerts);
    EXPECT_THAT(after.Spoken, IsEmpty()) << "01:00 and 02:00 were announced already";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ClockSetBack,
    ::testing::Values(SetBackCase{"TimeSyncCorrection", 3, {"daily twenty past two"}},
                      SetBackCase{"FallBackHour", 60, {}}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(ClockChanges, ADayAlreadyHandledRepeatsNothingWhenSetBackToIt)
{
    everydays = {DailyAt(EveryDay, 9, 20, "daily")};
    birthdays = {Birthday{1970, 3, 14, "", "Anna"}};
    clock.Set(2006, 3, 14, 9, 0, 0);
    EXPECT_EQ(Run(30 * 60).Alerts, (std::vector<std::string>{"birthday Anna", "daily daily"}));
    clock.Set(2006, 3, 15, 9, 0, 0);
    Run(60);
    clock.Set(2006, 3, 14, 9, 10, 0);
    EXPECT_THAT(Run(30 * 60).Alerts, IsEmpty());
}

TEST_F(ClockChanges, MissedMinutesAfterASetBackAreThoseNeverHandled)
{
    // Set back an hour at 10:00, then asleep from 09:10 to 10:30: only
    // 10:01..10:29 were never handled.
    everydays = {DailyAt(EveryDay, 9, 30, "handled before"), DailyAt(EveryDay, 10, 15, "slept through")};
    clock.Set(2006, 3, 14, 9, 0, 0);
    Run(60 * 60 + 2);
    clock.Set(2006, 3, 14, 9, 0, 0);
    Run(10 * 60);
    clock.Set(2006, 3, 14, 10, 30, 0);
    const TickResult r = Tick();
    ASSERT_TRUE(r.Missed.has_value());
    EXPECT_EQ(r.Missed->First.Hour * 60 + r.Missed->First.Minute, 10 * 60 + 1);
    ASSERT_EQ(r.PassedItems.size(), 1u);
    EXPECT_EQ(r.PassedItems[0].Title, "slept through");
}

} // namespace
