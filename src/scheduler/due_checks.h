#pragma once

#include "platform/clock.h"
#include "store/item_store.h"
#include "store/records.h"

#include <span>
#include <vector>

// The three item lists as the checks read them.
struct DueLists {
    std::span<const Remind> Reminds;
    std::span<const Everyday> Everydays;
    std::span<const Birthday> Birthdays;
};

DueLists ListsOf(const ItemStore& store);

// The reminders whose date, hour and minute are those of now, in list order.
// Copies, so the caller may delete them from the list afterwards.
std::vector<Remind> CheckRemindsDue(std::span<const Remind> reminds, const ClockReading& now);

// The weekly items of now's hour and minute whose flag for today's day of the
// week is 1 (any other value counts as unset), in list order.
std::vector<Everyday> CheckEverydaysDue(std::span<const Everyday> everydays, const ClockReading& now);

struct BirthdayDue {
    Birthday Item;
    bool DayBefore = false;

    bool operator==(const BirthdayDue&) const = default;
};

// The birthdays and holidays of today, and those of tomorrow as long as
// tomorrow is in the same month: an entry on the 1st gets no advance alert.
std::vector<BirthdayDue> CheckBirthdaysDue(std::span<const Birthday> birthdays, const ClockReading& now);
