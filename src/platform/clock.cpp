#include "platform/clock.h"

#include <ctime>

ClockReading SystemClock::Now() const
{
    const std::time_t t = std::time(nullptr);
    std::tm tm{};
    // localtime_r need not look at the time zone again; tzset does, so a
    // computer that travels (TZ or /etc/localtime changed) fires at the new
    // zone's times without a restart.
    tzset();
    localtime_r(&t, &tm);
    ClockReading r;
    r.Year = tm.tm_year + 1900;
    r.Month = tm.tm_mon + 1;
    r.Day = tm.tm_mday;
    r.Hour = tm.tm_hour;
    r.Minute = tm.tm_min;
    r.Second = tm.tm_sec;
    r.DayOfWeek = tm.tm_wday + 1;
    return r;
}
