/*
 * Remembers handled minutes and dates, a bounded number of each. A set answers lookups and ordered
 * searches, and a deque in insertion order says what to drop.
 */
#include "scheduler/handled_moments.h"

#include <iterator>

namespace {

template <typename T>
void Remember(std::deque<T>& order, std::set<T>& known, T value, std::size_t kept)
{
    // A value already known is not queued again, so eviction stays in order of first insertion.
    if (!known.insert(value).second)
        return;
    order.push_back(value);
    if (order.size() > kept) {
        known.erase(order.front());
        order.pop_front();
    }
}

} // namespace

void HandledMoments::AddMinute(MinuteStamp minute)
{
    Remember(minuteOrder_, minutes_, minute, MinutesKept);
}

std::optional<MinuteStamp> HandledMoments::LastMinuteBefore(MinuteStamp minute) const
{
    const auto after = minutes_.lower_bound(minute);
    if (after == minutes_.begin())
        return std::nullopt;
    return *std::prev(after);
}

void HandledMoments::AddDate(long long day)
{
    Remember(dateOrder_, dates_, day, DatesKept);
}
