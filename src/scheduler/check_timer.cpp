/*
 * Turns each clock reading into a TickResult. On a date change, Tick flags the calendars and runs
 * the birthday check at most once per date; on a new minute, MinuteWork offers missed items, has
 * the talking clock speak on the hour and fires due reminders and weekly items. Stand measures the
 * minute against State.Handled as repeated or as following a gap, and CheckStateAfterCollecting
 * seeds that state after the start-up collection. Reminders offered as missed build up in
 * State.OfferedReminds until OfferAnswered, and PlayerLoads gathers sound requests so that one
 * sound is played per tick.
 */
#include "scheduler/check_timer.h"

#include "scheduler/passed_items.h"
#include "scheduler/talking_clock.h"

#include <algorithm>

namespace {

// The reminders of the list less those already offered, each offered copy
// taking away one equal reminder.
std::vector<Remind> WithoutOffered(std::span<const Remind> reminds, std::vector<Remind> offered)
{
    // The list A, A, B with A offered gives A, B. offered is a copy, so erasing from it leaves
    // State untouched.
    std::vector<Remind> rest;
    for (const Remind& r : reminds) {
        const auto found = std::find(offered.begin(), offered.end(), r);
        if (found != offered.end())
            offered.erase(found);
        else
            rest.push_back(r);
    }
    return rest;
}

} // namespace

CheckTimer::MinuteStanding CheckTimer::Stand(MinuteStamp now) const
{
    MinuteStanding standing;
    standing.Repeated = State.Handled.HasMinute(now);
    // Only a clock moving on from the last handled minute can have skipped
    // minutes; the gap begins at the latest minute handled before now, so
    // minutes handled before the clock was set back are not offered again.
    if (State.LastHandledMinute && now > *State.LastHandledMinute + 1 && !standing.Repeated) {
        const MinuteStamp from = State.Handled.LastMinuteBefore(now).value_or(*State.LastHandledMinute);
        // A gap exists only when at least one minute lies strictly between from and now.
        if (now - from > 1)
            standing.MissedAfter = from;
    }
    return standing;
}

CheckState CheckStateAfterCollecting(const ClockReading& collectedAt)
{
    CheckState state;
    // A collection at 08:00 marks 07:59 as handled, so a first tick at 08:01 finds 08:00 missed.
    const MinuteStamp before = MinuteStampOf(collectedAt) - 1;
    state.LastHandledMinute = before;
    state.Handled.AddMinute(before);
    return state;
}

CheckTimer::CheckTimer(std::string programFolder, FileExistsFn exists, CheckState state)
    : State(std::move(state)), programFolder_(std::move(programFolder)), exists_(std::move(exists))
{
}

TickResult CheckTimer::Tick(const ClockReading& now, const DueLists& lists, AppSettings& settings)
{
    TickResult result;
    const MinuteStamp stamp = MinuteStampOf(now);
    // Comparing whole stamps rather than minute numbers means later ticks within the same minute
    // do only the date check.
    const bool minuteWork = !State.LastHandledMinute || *State.LastHandledMinute != stamp;
    const MinuteStanding standing = minuteWork ? Stand(stamp) : MinuteStanding{};
    PlayerLoads player(exists_);

    // On the first tick the starting LastDay of 100 forces this branch.
    if (now.Year != State.LastYear || now.Month != State.LastMonth || now.Day != State.LastDay) {
        result.DateChanged = true;
        State.LastYear = now.Year;
        State.LastMonth = now.Month;
        State.LastDay = now.Day;
        result.RedrawDesktopCalendar = !State.SkipCalendarRedraw;
        State.SkipCalendarRedraw = false;

        // Once per calendar day, also across restarts: the day of the last
        // check is kept in the settings.
        const long long day = DayOfStamp(stamp);
        // The Handled date keeps a clock set back within this run from repeating the check, and
        // the day kept in the settings does the same across restarts.
        if (!State.Handled.HasDate(day)
            && (now.Day != settings.BirthdayCheckDay || now.Month != settings.BirthdayCheckMonth)) {
            for (const BirthdayDue& due : CheckBirthdaysDue(lists.Birthdays, now)) {
                player.LoadSound(settings.BirthdaySound);
                // The age is counted from the year of this reading.
                result.Alerts.emplace_back(BirthdayAlertOrder{due.Item, due.DayBefore, now.Year});
            }
            result.BirthdayCheckRan = true;
            result.OfferWorldHolidays = settings.ShowHistory;
            settings.BirthdayCheckMonth = now.Month;
            settings.BirthdayCheckDay = now.Day;
            State.Handled.AddDate(day);
        }
        result.RefreshYearCalendar = now.Year;
    }

    if (minuteWork)
        MinuteWork(now, stamp, standing, lists, settings, player, result);
    // The sound is taken on every tick, but only a tick with date or minute work can have loaded
    // one.
    result.Sound = player.ToPlay();
    return result;
}

void CheckTimer::MinuteWork(const ClockReading& now, MinuteStamp stamp, const MinuteStanding& standing,
                            const DueLists& lists, AppSettings& settings, PlayerLoads& player,
                            TickResult& result)
{
    result.MinuteChanged = true;
    result.Hour = now.Hour;
    result.Minute = now.Minute;
    result.RepeatedMinute = standing.Repeated;
    State.LastHour = now.Hour;
    State.LastMinute = now.Minute;
    settings.LastCheckHour = now.Hour;
    settings.LastCheckMinute = now.Minute;

    if (standing.MissedAfter) {
        // Reminders already offered in an earlier gap are held back, so that a second gap before
        // the answer does not offer them twice.
        const std::vector<Remind> notOffered = WithoutOffered(lists.Reminds, State.OfferedReminds);
        PassedCollection missed = CollectMissedItems(DueLists{notOffered, lists.Everydays, lists.Birthdays},
                                                     *standing.MissedAfter, now);
        // With MissedAfter at 10:00 and stamp at 10:05, First is 10:01 and Last is 10:04.
        result.Missed = MissedMinutes{ReadingOfMinute(*standing.MissedAfter + 1), ReadingOfMinute(stamp - 1)};
        result.PassedItems = std::move(missed.Items);
        result.OfferedReminds = std::move(missed.RemindsToDelete);
        // Offers from several gaps add up until OfferAnswered clears them.
        State.OfferedReminds.insert(State.OfferedReminds.end(), result.OfferedReminds.begin(),
                                    result.OfferedReminds.end());
    }

    // The talking clock speaks only on the hour, and not when that hour repeats after the clock
    // was set back.
    if (now.Minute == 0 && !standing.Repeated) {
        if (std::optional<std::string> voice = SayTime(settings, now.Hour, programFolder_, exists_)) {
            player.LoadVoice(*voice);
            result.SpokenHour = now.Hour;
        }
    }

    for (Remind& due : CheckRemindsDue(lists.Reminds, now)) {
        // An offered reminder whose moment came round again (the clock was
        // set back) fires and goes now; the answer must not take a twin.
        const auto offered = std::find(State.OfferedReminds.begin(), State.OfferedReminds.end(), due);
        if (offered != State.OfferedReminds.end())
            State.OfferedReminds.erase(offered);
        player.LoadSound(due.Sound);
        result.RemindsToDelete.push_back(due);
        result.Alerts.emplace_back(RemindAlertOrder{std::move(due), true});
    }

    if (!standing.Repeated) {
        for (Everyday& due : CheckEverydaysDue(lists.Everydays, now)) {
            player.LoadSound(due.Sound);
            result.Alerts.emplace_back(EverydayAlertOrder{std::move(due)});
        }
    }

    // Storing the stamp last makes the next tick's Stand measure from this minute.
    State.LastHandledMinute = stamp;
    State.Handled.AddMinute(stamp);
}

std::vector<Remind> CheckTimer::OfferAnswered(const ClockReading& answeredAt)
{
    // All offered reminders are forgotten, including those kept because their moment is still
    // ahead.
    std::vector<Remind> gone = RemindsStillPassed(State.OfferedReminds, answeredAt);
    State.OfferedReminds.clear();
    return gone;
}
