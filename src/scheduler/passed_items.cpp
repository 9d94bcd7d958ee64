/*
 * Finds the items whose moment passed unwatched. CollectPassedItems compares times and dates with
 * the last check stored in the settings. CollectMissedItems turns the gap between two minute
 * stamps into day ranges. Both list earlier reminders in Items and in RemindsToDelete.
 * ShowPassedItem rebuilds one alert and its sound from a Gone row.
 */
#include "scheduler/passed_items.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <tuple>

namespace {

bool Earlier(const Remind& r, const ClockReading& now)
{
    // Compares fields in year, month, day, hour, minute order. Day 7 at 23:59 is earlier than day
    // 8 at 00:00 of the same month.
    return std::tie(r.Year, r.Month, r.Day, r.Hour, r.Minute)
         < std::tie(now.Year, now.Month, now.Day, now.Hour, now.Minute);
}

void CollectEarlierReminds(std::span<const Remind> reminds, const ClockReading& now,
                           PassedCollection& passed)
{
    for (const Remind& r : reminds) {
        if (Earlier(r, now)) {
            passed.Items.push_back(GoneFrom(r));
            passed.RemindsToDelete.push_back(r);
        }
    }
}

// A weekly item can only ever fire at a real time of day.
std::optional<int> TimeOfDay(const Everyday& e)
{
    // A time outside 0..23 or 0..59 never equals a clock minute, so such an item is never reported
    // missed.
    if (e.Hour < 0 || e.Hour > 23 || e.Minute < 0 || e.Minute > 59)
        return std::nullopt;
    return e.Hour * 60 + e.Minute;
}

// A week and a day: every weekday then occurs once as a whole day besides the
// partial first and last days, so a longer gap adds nothing.
constexpr long long EverydayDaysLooked = 8;
// A year and a day, for the same reason with birthdays.
constexpr long long BirthdayDaysLooked = 367;

int WeekdayOf(std::chrono::sys_days date)
{
    return int(std::chrono::weekday{date}.c_encoding()) + 1;
}

bool OccursInGap(const Everyday& e, long long firstDay, long long lastDay, int fromMinuteOfDay,
                 int untilMinuteOfDay)
{
    const std::optional<int> at = TimeOfDay(e);
    if (!at)
        return false;
    // Each day's window is open at both ends: after fromMinuteOfDay on the first day, before
    // untilMinuteOfDay on the last, and the whole day in between. A gap from day 10 at 23:00 to
    // day 11 at 01:00 admits 23:01–23:59 and 00:00–00:59. The first hit returns, so an item is
    // listed once.
    for (long long day = std::max(firstDay, lastDay - EverydayDaysLooked); day <= lastDay; ++day) {
        const int after = day == firstDay ? fromMinuteOfDay : -1;
        const int before = day == lastDay ? untilMinuteOfDay : int(MinutesPerDay);
        if (*at > after && *at < before
            && e.DayFlag(WeekdayOf(std::chrono::sys_days{std::chrono::days{day}})) == 1)
            return true;
    }
    return false;
}

} // namespace

Gone GoneFrom(const Remind& r)
{
    Gone g;
    g.Kind = Gone::KindRemind;
    g.Year = r.Year;
    g.Month = r.Month;
    g.Day = r.Day;
    g.Hour = r.Hour;
    g.Minute = r.Minute;
    g.Sound = r.Sound;
    g.Title = r.Title;
    g.Details = r.Details;
    return g;
}

Gone GoneFrom(const Everyday& e)
{
    Gone g;
    g.Kind = Gone::KindEveryday;
    g.Hour = e.Hour;
    g.Minute = e.Minute;
    g.Sound = e.Sound;
    g.Title = e.Title;
    return g;
}

Gone GoneFrom(const Birthday& b)
{
    Gone g;
    g.Kind = Gone::KindBirthday;
    g.Year = b.Year;
    g.Month = b.Month;
    g.Day = b.Day;
    g.Picture = b.Picture;
    g.Title = b.Name;
    return g;
}

PassedCollection CollectPassedItems(const DueLists& lists, const ClockReading& now,
                                    const AppSettings& settings)
{
    PassedCollection passed;
    CollectEarlierReminds(lists.Reminds, now, passed);

    // std::tie compares hour first, then minute. An item exactly at the last check time or at now
    // is excluded.
    const auto nowTime = std::tie(now.Hour, now.Minute);
    const auto lastTime = std::tie(settings.LastCheckHour, settings.LastCheckMinute);
    for (const Everyday& e : lists.Everydays) {
        const auto time = std::tie(e.Hour, e.Minute);
        if (e.DayFlag(now.DayOfWeek) == 1 && time < nowTime && time > lastTime)
            passed.Items.push_back(GoneFrom(e));
    }

    const auto today = std::tie(now.Month, now.Day);
    const auto lastCheck = std::tie(settings.BirthdayCheckMonth, settings.BirthdayCheckDay);
    for (const Birthday& b : lists.Birthdays) {
        const auto date = std::tie(b.Month, b.Day);
        // Take a last check on 12 December and today 3 January. No (month, day) is both below (1,
        // 3) and above (12, 12), so nothing is collected.
        if (date < today && date > lastCheck)
            passed.Items.push_back(GoneFrom(b));
    }
    return passed;
}

PassedCollection CollectMissedItems(const DueLists& lists, MinuteStamp lastHandled,
                                    const ClockReading& now)
{
    PassedCollection passed;
    CollectEarlierReminds(lists.Reminds, now, passed);

    const MinuteStamp nowStamp = MinuteStampOf(now);
    // Consecutive stamps differ by 1. A difference under 2 means no minute was skipped, and a now
    // at or before lastHandled, from a clock set back, also ends here.
    if (nowStamp - lastHandled < 2)
        return passed; // no minute lies between them

    const long long firstDay = DayOfStamp(lastHandled);
    const long long lastDay = DayOfStamp(nowStamp);
    const int fromMinute = MinuteOfDay(lastHandled);
    const int untilMinute = MinuteOfDay(nowStamp);

    for (const Everyday& e : lists.Everydays) {
        if (OccursInGap(e, firstDay, lastDay, fromMinute, untilMinute))
            passed.Items.push_back(GoneFrom(e));
    }

    // The birthdays of the last handled day had their check; today's get theirs
    // at this tick. The days in between are the missed ones.
    std::array<std::array<bool, 32>, 13> missedDates{};
    // Marks each calendar day strictly between the two days, at most the last BirthdayDaysLooked
    // of them. Reading through this table lists a birthday once however long the gap. A 29
    // February entry matches only if a leap day lay in the gap.
    for (long long day = std::max(firstDay + 1, lastDay - BirthdayDaysLooked); day < lastDay; ++day) {
        const std::chrono::year_month_day ymd{std::chrono::sys_days{std::chrono::days{day}}};
        missedDates[unsigned(ymd.month())][unsigned(ymd.day())] = true;
    }
    for (const Birthday& b : lists.Birthdays) {
        // Months and days outside the table are skipped rather than used as indexes.
        if (b.Month >= 1 && b.Month <= 12 && b.Day >= 1 && b.Day <= 31 && missedDates[b.Month][b.Day])
            passed.Items.push_back(GoneFrom(b));
    }
    return passed;
}

std::vector<Remind> RemindsStillPassed(std::span<const Remind> offered, const ClockReading& answeredAt)
{
    std::vector<Remind> passed;
    for (const Remind& r : offered) {
        if (Earlier(r, answeredAt))
            passed.push_back(r);
    }
    return passed;
}

std::string PassedItemsQuestion(const LanguageTable& table)
{
    return table.Entry(83) + "\n" + table.Entry(84);
}

std::optional<ShowItemOrder> ShowPassedItem(const Gone& item, const std::string& birthdaySound,
                                            int currentYear, const FileExistsFn& exists)
{
    // Each case loads at most one sound. The order carries it only if the file exists.
    PlayerLoads player(exists);
    switch (item.Kind) {
    case Gone::KindRemind: {
        player.LoadSound(item.Sound);
        Remind r{item.Year, item.Month, item.Day, item.Hour, item.Minute, item.Sound, item.Title,
                 item.Details};
        return ShowItemOrder{RemindAlertOrder{std::move(r), false}, player.ToPlay()};
    }
    case Gone::KindEveryday: {
        player.LoadSound(item.Sound);
        // The day flags are not set here; only time, sound and title pass through Gone.
        Everyday e;
        e.Hour = item.Hour;
        e.Minute = item.Minute;
        e.Sound = item.Sound;
        e.Title = item.Title;
        return ShowItemOrder{EverydayAlertOrder{std::move(e)}, player.ToPlay()};
    }
    case Gone::KindBirthday: {
        player.LoadSound(birthdaySound);
        Birthday b{item.Year, item.Month, item.Day, item.Picture, item.Title};
        return ShowItemOrder{BirthdayAlertOrder{std::move(b), false, currentYear}, player.ToPlay()};
    }
    default:
        return std::nullopt;
    }
}
