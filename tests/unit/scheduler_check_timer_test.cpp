/*
 * Drives CheckTimer through the SchedulerTick fixture with a fake clock and checks what a single
 * tick reports: the alerts in order, the reminders for the caller to delete, the sound to play,
 * the hour to announce and the date work. Minute work runs once per minute and date work once per
 * date, so further ticks in the same minute or day report nothing new. Reminders are only listed
 * for deletion; the caller removes them. The day of the last birthday check is kept in the
 * settings, so a timer restarted on the same day does not repeat it.
 */
#include "scheduler/check_timer.h"
#include "scheduler_tick_fixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

using SchedulerCheckTimer = SchedulerTick;

TEST_F(SchedulerCheckTimer, ReminderFiresInTheFirstTickOfItsMinuteOnceAndIsToBeDeleted)
{
    reminds = {RemindAt(2006, 3, 14, 9, 5, "dentist", Bell), RemindAt(2006, 3, 14, 9, 6, "later")};

    TickResult first = Tick(); // 09:04:55: the minute work of 09:04, nothing due
    // The first tick always counts as a new minute, as there is no earlier one.
    EXPECT_TRUE(first.MinuteChanged);
    EXPECT_THAT(first.Alerts, IsEmpty());

    // 09:04:57 is still the same minute.
    clock.AdvanceSeconds(2);
    EXPECT_FALSE(Tick().MinuteChanged) << "same minute: nothing to do";

    // 09:05:01: matching is by minute, so a tick one second into 09:05 still fires.
    clock.Set(2006, 3, 14, 9, 5, 1);
    TickResult due = Tick();
    ASSERT_EQ(due.Alerts.size(), 1u);
    EXPECT_EQ(std::get<RemindAlertOrder>(due.Alerts[0]), (RemindAlertOrder{reminds[0], true}));
    EXPECT_THAT(due.RemindsToDelete, ElementsAre(reminds[0]));
    // Item sounds carry true in the second member; the hour announcement in the
    // FullHourAnnouncement test carries false.
    EXPECT_EQ(due.Sound, (SoundOrder{Bell, true}));

    // Even if the caller has not deleted it yet, the minute's work is done once.
    clock.AdvanceSeconds(2);
    // 09:05:03 is still 09:05, already handled, though the reminder is still in the list.
    EXPECT_THAT(Tick().Alerts, IsEmpty());
    EXPECT_EQ(reminds.size(), 2u);
}

TEST_F(SchedulerCheckTimer, RemindersDueTogetherAllFireAndTheLastExistingSoundPlays)
{
    // A hand-edited file: two identical reminders and one whose sound is gone.
    const Remind twin = RemindAt(2006, 3, 14, 9, 5, "twin", Horn);
    reminds = {twin, twin, RemindAt(2006, 3, 14, 9, 5, "silent", Missing),
               RemindAt(2006, 3, 14, 9, 7, "other")};
    clock.Set(2006, 3, 14, 9, 5, 0);

    TickResult r = Tick();
    // Both twins fire, in list order, and the reminder with a missing sound still shows.
    EXPECT_EQ(AlertTitles(r.Alerts), (std::vector<std::string>{"remind twin", "remind twin", "remind silent"}));
    EXPECT_THAT(r.RemindsToDelete, ElementsAre(twin, twin, reminds[2]));
    // Horn is the sound of the last due item whose file exists; the "silent" item after it is
    // skipped.
    EXPECT_EQ(r.Sound, (SoundOrder{Horn, true})) << "a missing file is skipped, the alert still shows";

    Delete(r.RemindsToDelete);
    // Delete removed both twins as well as the silent one, leaving only the 09:07 reminder.
    EXPECT_THAT(reminds, ElementsAre(RemindAt(2006, 3, 14, 9, 7, "other")));
}

TEST_F(SchedulerCheckTimer, StartedInsideTheDueMinuteFiresAtTheFirstTick)
{
    reminds = {RemindAt(2006, 3, 14, 10, 0, "stand-up")};
    // Starting at 10:00:30, half the minute has gone, yet the first tick still runs that minute's
    // work.
    clock.Set(2006, 3, 14, 10, 0, 30);
    EXPECT_EQ(AlertTitles(Tick().Alerts), (std::vector<std::string>{"remind stand-up"}));
}

TEST_F(SchedulerCheckTimer, DailyItemFiresOnItsFlaggedDaysOnlyOnceAndStays)
{
    // Monday and Friday at 07:30; a 2 on Wednesday is not a set flag.
    everydays = {DailyAt({0, 1, 0, 2, 0, 1, 0}, 7, 30, "gym", Bell)};
    // Seven days from this Sunday, each ticked every 30 seconds (2880 ticks a day), so every
    // minute gets two ticks and must fire at most once.
    clock.Set(2006, 3, 12, 0, 0, 0); // Sunday

    std::vector<int> firedOnDay;
    for (int day = 0; day < 7; ++day) {
        for (int t = 0; t < 24 * 3600; t += 30) {
            TickResult r = Tick();
            if (!r.Alerts.empty()) {
                firedOnDay.push_back(clock.Now().DayOfWeek);
                EXPECT_EQ(r.Sound, (SoundOrder{Bell, true}));
                EXPECT_EQ(clock.Now().Hour * 60 + clock.Now().Minute, 7 * 60 + 30);
            }
            clock.AdvanceSeconds(30);
        }
    }
    // DayOfWeek counts from Sunday as 1, so 2 and 6 are Monday and Friday.
    EXPECT_THAT(firedOnDay, ElementsAre(2, 6)) << "Monday and Friday, once each";
    EXPECT_EQ(everydays.size(), 1u);
}

TEST_F(SchedulerCheckTimer, DateWorkRunsOnceADayAndTheFirstRedrawIsSkipped)
{
    // The first tick of a run reports a date change but no redraw; the year to refresh is the
    // current one.
    clock.Set(2006, 12, 31, 23, 59, 56);
    TickResult first = Tick();
    EXPECT_TRUE(first.DateChanged);
    EXPECT_FALSE(first.RedrawDesktopCalendar) << "start-up has just drawn it";
    EXPECT_EQ(first.RefreshYearCalendar, 2006);

    clock.AdvanceSeconds(2);
    EXPECT_FALSE(Tick().DateChanged);

    // 23:59:58 plus 2 seconds is 00:00:00 on 1 January 2007, a new date and year.
    clock.AdvanceSeconds(2); // into 2007
    TickResult next = Tick();
    EXPECT_TRUE(next.DateChanged);
    EXPECT_TRUE(next.RedrawDesktopCalendar);
    EXPECT_EQ(next.RefreshYearCalendar, 2007);
}

TEST_F(SchedulerCheckTimer, BirthdayCheckRunsOncePerCalendarDayAcrossRestarts)
{
    birthdays = {Birthday{1970, 3, 15, "/pics/anna.jpg", "Anna"}};
    // ShowHistory set is what makes the birthday check also set OfferWorldHolidays.
    settings.ShowHistory = true;
    clock.Set(2006, 3, 14, 8, 0, 0);

    TickResult eve = Tick();
    EXPECT_TRUE(eve.BirthdayCheckRan);
    EXPECT_TRUE(eve.OfferWorldHolidays);
    ASSERT_EQ(eve.Alerts.size(), 1u);
    // On the 14th the birthday of the 15th is due as its day-before alert, with 2006 for the age.
    EXPECT_EQ(std::get<BirthdayAlertOrder>(eve.Alerts[0]), (BirthdayAlertOrder{birthdays[0], true, 2006}));
    EXPECT_EQ(eve.Sound, (SoundOrder{Applause, true}));
    // The tick writes the check's month and day into the settings it was given; a restart reads
    // them back.
    EXPECT_EQ(settings.BirthdayCheckMonth, 3);
    EXPECT_EQ(settings.BirthdayCheckDay, 14);

    // Restarted the same day: a new timer, the settings as saved.
    CheckTimer restarted{Folder, [this](const std::string& p) { return files.count(p) > 0; }};
    clock.Set(2006, 3, 14, 15, 0, 0);
    // A fresh timer sees its first date as a change, but the saved check day of the 14th keeps the
    // birthday check from running again.
    TickResult again = restarted.Tick(clock.Now(), DueLists{reminds, everydays, birthdays}, settings);
    EXPECT_TRUE(again.DateChanged);
    EXPECT_FALSE(again.BirthdayCheckRan);
    EXPECT_FALSE(again.OfferWorldHolidays);
    EXPECT_THAT(again.Alerts, IsEmpty());

    // The first start on the next day alerts at its first tick.
    CheckTimer nextDay{Folder, [this](const std::string& p) { return files.count(p) > 0; }};
    clock.Set(2006, 3, 15, 7, 0, 0);
    // On the 15th the saved day no longer matches, so the first tick runs the check and alerts.
    TickResult day = nextDay.Tick(clock.Now(), DueLists{reminds, everydays, birthdays}, settings);
    EXPECT_EQ(AlertTitles(day.Alerts), (std::vector<std::string>{"birthday Anna"}));
}

struct BirthdayCase {
    int Month, Day;
    std::vector<std::string> Expected;
};

// The day-before alert is given only when the birthday falls in the same month: 31 March gets one
// on the 30th, but 1 April none on 31 March. 29 February gets its day-before alert on the 28th in
// 2006, month 13 never matches, and year 9999 entries are due like any other.
TEST(SchedulerBirthdayCheck, TheDayItselfAndTheDayBeforeWithinTheMonth)
{
    const std::vector<Birthday> birthdays = {
        {1970, 3, 15, "", "Ides"},  {9999, 3, 31, "", "Month end"}, {1980, 4, 1, "", "April"},
        {1990, 2, 29, "", "Leap"},  {2000, 13, 1, "", "Hand-edited"}};
    const BirthdayCase cases[] = {
        {3, 14, {"eve Ides"}},
        {3, 15, {"birthday Ides"}},
        {3, 16, {}},
        {3, 30, {"eve Month end"}},
        {3, 31, {"birthday Month end"}}, // no advance alert for 1 April
        {4, 1, {"birthday April"}},
        {2, 28, {"eve Leap"}},           // in 2006 there is no 29 February
        {12, 31, {}},
    };
    for (const BirthdayCase& c : cases) {
        // Noon of each case day in 2006.
        FakeClock clock{2006, c.Month, c.Day, 12};
        std::vector<AlertOrder> alerts;
        for (const BirthdayDue& due : CheckBirthdaysDue(birthdays, clock.Now()))
            alerts.emplace_back(std::in_place_type<BirthdayAlertOrder>, due.Item, due.DayBefore, 2006);
        EXPECT_EQ(AlertTitles(alerts), c.Expected) << c.Month << "-" << c.Day;
    }
}

TEST_F(SchedulerCheckTimer, AlertsComeInOrderAndTheLastLoadedSoundPlays)
{
    // Midnight: the date change's birthday check, the hour's announcement,
    // then the reminder and the daily item of 00:00.
    birthdays = {Birthday{1970, 3, 15, "", "Anna"}};
    reminds = {RemindAt(2006, 3, 15, 0, 0, "pills", Bell)};
    everydays = {DailyAt(EveryDay, 0, 0, "lock up", Horn), DailyAt(EveryDay, 0, 0, "quiet")};
    settings.Talk = true;
    settings.TalkAtTime = false;
    clock.Set(2006, 3, 14, 23, 59, 59);
    // This tick also marks the 14th as checked, so only the 15th's own alert can come next.
    Tick(); // the eve's alert of the 14th

    // 00:00:01 on the 15th: a new date, a full hour and the due minute in one tick.
    clock.AdvanceSeconds(2);
    TickResult r = Tick();
    EXPECT_EQ(AlertTitles(r.Alerts),
              (std::vector<std::string>{"birthday Anna", "remind pills", "daily lock up", "daily quiet"}));
    EXPECT_EQ(r.SpokenHour, 0);
    // "quiet" has no sound, so Horn from "lock up", the last item with a sound, is what plays.
    EXPECT_EQ(r.Sound, (SoundOrder{Horn, true})) << "the last item's sound replaces the announcement";
}

TEST_F(SchedulerCheckTimer, FullHourAnnouncementPlaysAloneWithoutTouchingSoundPlaying)
{
    settings.Talk = true;
    settings.TalkAtTime = true;
    clock.Set(2006, 3, 14, 9, 0, 1);
    TickResult r = Tick();
    EXPECT_EQ(r.SpokenHour, 9);
    // Without items due, the announcement's file is taken from the voice folder under the
    // two-digit hour, 09.wav for 9.
    EXPECT_EQ(r.Sound, (SoundOrder{"/prog/voice/09.wav", false}));

    // A daily item due at the same full hour replaces it.
    everydays = {DailyAt(EveryDay, 10, 0, "tea", Bell)};
    clock.Set(2006, 3, 14, 10, 0, 1);
    // At 10:00:01 the hour is still reported, but the daily item's Bell is the sound.
    r = Tick();
    EXPECT_EQ(r.SpokenHour, 10);
    EXPECT_EQ(r.Sound, (SoundOrder{Bell, true}));
}

TEST_F(SchedulerCheckTimer, MinuteWorkKeepsTheLastCheckTimeForTheNextStart)
{
    clock.Set(2006, 3, 14, 14, 20, 0);
    const TickResult r = Tick();
    // The minute of the tick is written to the result, the settings and the timer's own state
    // alike.
    EXPECT_EQ(r.Hour, 14);
    EXPECT_EQ(r.Minute, 20);
    EXPECT_EQ(settings.LastCheckHour, 14);
    EXPECT_EQ(settings.LastCheckMinute, 20);
    EXPECT_EQ(timer.State.LastHour, 14);
    EXPECT_EQ(timer.State.LastMinute, 20);
}

} // namespace
