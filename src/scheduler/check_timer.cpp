#include "scheduler/check_timer.h"

#include "scheduler/passed_items.h"
#include "scheduler/talking_clock.h"

#include <algorithm>

namespace {

// A clock set back by more than this was wrong before, not repeating an hour:
// start afresh from the new time rather than keep everything quiet until the
// old time comes round again.
constexpr MinuteStamp LongestRepeat = MinutesPerDay;

} // namespace

CheckTimer::MinuteStanding CheckTimer::Stand(MinuteStamp now)
{
    MinuteStanding standing;
    if (!State.LatestMinute)
        return standing;
    const MinuteStamp latest = *State.LatestMinute;
    if (now <= latest) {
        if (latest - now <= LongestRepeat)
            standing.Repeated = true;
        else
            State.LatestMinute = now;
    } else if (now - latest > 1) {
        standing.MissedAfter = latest;
    }
    return standing;
}

CheckState CheckStateAfterCollecting(const ClockReading& collectedAt)
{
    CheckState state;
    state.LatestMinute = MinuteStampOf(collectedAt) - 1;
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
    const bool minuteWork = !State.LastHandledMinute || *State.LastHandledMinute != stamp;
    const MinuteStanding standing = minuteWork ? Stand(stamp) : MinuteStanding{};
    PlayerLoads player(exists_);

    if (now.Year != State.LastYear || now.Month != State.LastMonth || now.Day != State.LastDay) {
        result.DateChanged = true;
        State.LastYear = now.Year;
        State.LastMonth = now.Month;
        State.LastDay = now.Day;
        result.RedrawDesktopCalendar = !State.SkipCalendarRedraw;
        State.SkipCalendarRedraw = false;

        // Once per calendar day, also across restarts: the day of the last
        // check is kept in the settings.
        if (!standing.Repeated
            && (now.Day != settings.BirthdayCheckDay || now.Month != settings.BirthdayCheckMonth)) {
            for (const BirthdayDue& due : CheckBirthdaysDue(lists.Birthdays, now)) {
                player.LoadSound(settings.BirthdaySound);
                result.Alerts.emplace_back(std::in_place_type<BirthdayAlertOrder>, due.Item, due.DayBefore, now.Year);
            }
            result.BirthdayCheckRan = true;
            result.OfferWorldHolidays = settings.ShowHistory;
            settings.BirthdayCheckMonth = now.Month;
            settings.BirthdayCheckDay = now.Day;
        }
        result.RefreshYearCalendar = now.Year;
    }

    if (minuteWork)
        MinuteWork(now, stamp, standing, lists, settings, player, result);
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
        PassedCollection missed = CollectMissedItems(lists, *standing.MissedAfter, now);
        result.Missed = MissedMinutes{ReadingOfMinute(*standing.MissedAfter + 1), ReadingOfMinute(stamp - 1)};
        result.PassedItems = std::move(missed.Items);
        result.RemindsToDelete = std::move(missed.RemindsToDelete);
    }

    if (now.Minute == 0 && !standing.Repeated) {
        if (std::optional<std::string> voice = SayTime(settings, now.Hour, programFolder_, exists_)) {
            player.LoadVoice(*voice);
            result.SpokenHour = now.Hour;
        }
    }

    for (Remind& due : CheckRemindsDue(lists.Reminds, now)) {
        player.LoadSound(due.Sound);
        result.RemindsToDelete.push_back(due);
        result.Alerts.emplace_back(std::in_place_type<RemindAlertOrder>, std::move(due), true);
    }

    if (!standing.Repeated) {
        for (Everyday& due : CheckEverydaysDue(lists.Everydays, now)) {
            player.LoadSound(due.Sound);
            result.Alerts.emplace_back(std::in_place_type<EverydayAlertOrder>, std::move(due));
        }
    }

    State.LastHandledMinute = stamp;
    State.LatestMinute = std::max(State.LatestMinute.value_or(stamp), stamp);
}
