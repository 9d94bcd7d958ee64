#pragma once

#include "scheduler/minute_stamp.h"

#include <cstddef>
#include <deque>
#include <optional>
#include <set>

// The wall-clock minutes whose work the check timer has done and the dates
// whose birthday check ran, so that a clock set back repeats no occurrence
// while every minute it never showed still gets its turn. Only the latest
// ones are kept: about 25 hours of running, which covers the daylight-saving
// fall-back hour and any time-sync correction.
class HandledMoments {
public:
    static constexpr std::size_t MinutesKept = 25 * 60;
    static constexpr std::size_t DatesKept = 8;

    bool HasMinute(MinuteStamp minute) const { return minutes_.count(minute) > 0; }
    void AddMinute(MinuteStamp minute);
    // The latest remembered minute strictly before `minute`, if any.
    std::optional<MinuteStamp> LastMinuteBefore(MinuteStamp minute) const;

    // A date as days since 1 January 1970 (DayOfStamp).
    bool HasDate(long long day) const { return dates_.count(day) > 0; }
    void AddDate(long long day);

    bool operator==(const HandledMoments&) const = default;

private:
    // Oldest first, each once: what to forget when full.
    std::deque<MinuteStamp> minuteOrder_;
    std::set<MinuteStamp> minutes_;
    std::deque<long long> dateOrder_;
    std::set<long long> dates_;
};
