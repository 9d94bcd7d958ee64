/*
 * Picks out the items due at one clock reading. Each check walks its list in order and copies the
 * matches: reminders by exact minute, weekly items by time and today's flag, and birthdays by
 * month and day with a day-before mark.
 */
#include "scheduler/due_checks.h"

DueLists ListsOf(const ItemStore& store)
{
    return {store.Reminds(), store.Everydays(), store.Birthdays()};
}

std::vector<Remind> CheckRemindsDue(std::span<const Remind> reminds, const ClockReading& now)
{
    std::vector<Remind> due;
    for (const Remind& r : reminds) {
        if (r.Year == now.Year && r.Month == now.Month && r.Day == now.Day && r.Hour == now.Hour
            && r.Minute == now.Minute)
            due.push_back(r);
    }
    return due;
}

std::vector<Everyday> CheckEverydaysDue(std::span<const Everyday> everydays, const ClockReading& now)
{
    std::vector<Everyday> due;
    for (const Everyday& e : everydays) {
        if (e.Hour == now.Hour && e.Minute == now.Minute && e.DayFlag(now.DayOfWeek) == 1)
            due.push_back(e);
    }
    return due;
}

std::vector<BirthdayDue> CheckBirthdaysDue(std::span<const Birthday> birthdays, const ClockReading& now)
{
    std::vector<BirthdayDue> due;
    for (const Birthday& b : birthdays) {
        if (b.Month != now.Month)
            continue;
        // A birthday on now.Day + 1 of the same month gets DayBefore true. On the 14th, an entry
        // for the 15th is listed as the day before.
        if (b.Day == now.Day)
            due.push_back({b, false});
        else if (b.Day == now.Day + 1) // now.Day is a real day: no overflow on a stored extreme
            due.push_back({b, true});
    }
    return due;
}
