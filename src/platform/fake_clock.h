/*
 * A clock for tests that holds one sys_seconds value with no time zone. Set places it, the Advance
 * methods move it, and Now splits it into a ClockReading with the same fields and ranges
 * SystemClock fills.
 */
#pragma once

#include "platform/clock.h"

#include <chrono>

// A clock that tests set and advance by hand. It counts local time without
// time zones or daylight saving: a plain calendar of seconds.
class FakeClock final : public Clock {
public:
    FakeClock(int year, int month, int day, int hour = 0, int minute = 0, int second = 0)
    {
        Set(year, month, day, hour, minute, second);
    }

    void Set(int year, int month, int day, int hour = 0, int minute = 0, int second = 0)
    {
        using namespace std::chrono;
        const sys_days date = std::chrono::year{year} / std::chrono::month{unsigned(month)}
                            / std::chrono::day{unsigned(day)};
        // Adding durations lets parts overflow: Set(2024, 1, 1, 25) gives 2 January at 01:00.
        now_ = date + hours{hour} + minutes{minute} + seconds{second};
    }

    // A negative count moves the clock back.
    void AdvanceSeconds(long long s) { now_ += std::chrono::seconds{s}; }
    void AdvanceMinutes(long long m) { AdvanceSeconds(m * 60); }

    ClockReading Now() const override
    {
        using namespace std::chrono;
        // floor, not truncation, keeps the day correct for times before 1970 as well.
        const sys_days date = floor<days>(now_);
        const year_month_day ymd{date};
        const hh_mm_ss<seconds> time{now_ - date};
        ClockReading r;
        r.Year = int(ymd.year());
        r.Month = int(unsigned(ymd.month()));
        r.Day = int(unsigned(ymd.day()));
        r.Hour = int(time.hours().count());
        r.Minute = int(time.minutes().count());
        r.Second = int(time.seconds().count());
        // c_encoding counts 0 = Sunday, so adding 1 gives ClockReading's 1 = Sunday; Monday 1
        // January 2024 gives 2.
        r.DayOfWeek = int(weekday{date}.c_encoding()) + 1;
        return r;
    }

private:
    std::chrono::sys_seconds now_{};
};
