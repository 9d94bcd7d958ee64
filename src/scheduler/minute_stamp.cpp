#include "scheduler/minute_stamp.h"

#include <chrono>

namespace {

long long FloorDiv(long long a, long long b)
{
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)));
}

// Days from 1 January 1970 in the proleptic Gregorian calendar, for any
// numbers: a month outside 1..12 carries into the year and a day outside the
// month counts on from its first day, so a date from a hand-edited file
// still gets a stamp that orders with the others and never a fault.
long long DaysSinceEpoch(long long year, long long month, long long day)
{
    year += FloorDiv(month - 1, 12);
    month -= FloorDiv(month - 1, 12) * 12;
    // The year counted from March, so that a leap day ends it.
    const long long y = month <= 2 ? year - 1 : year;
    const long long era = FloorDiv(y, 400);
    const long long yearOfEra = y - era * 400;
    const long long dayOfYear = (153 * (month > 2 ? month - 3 : month + 9) + 2) / 5;
    const long long dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra - 719468 + (day - 1);
}

} // namespace

MinuteStamp MinuteStampOf(int year, int month, int day, int hour, int minute)
{
    return DaysSinceEpoch(year, month, day) * MinutesPerDay + hour * 60LL + minute;
}

MinuteStamp MinuteStampOf(const ClockReading& r)
{
    return MinuteStampOf(r.Year, r.Month, r.Day, r.Hour, r.Minute);
}

long long DayOfStamp(MinuteStamp stamp)
{
    return FloorDiv(stamp, MinutesPerDay);
}

int MinuteOfDay(MinuteStamp stamp)
{
    return int(stamp - DayOfStamp(stamp) * MinutesPerDay);
}

ClockReading ReadingOfMinute(MinuteStamp stamp)
{
    using namespace std::chrono;
    const int inDay = MinuteOfDay(stamp);
    const sys_days date{std::chrono::days{DayOfStamp(stamp)}};
    const year_month_day ymd{date};
    ClockReading r;
    r.Year = int(ymd.year());
    r.Month = int(unsigned(ymd.month()));
    r.Day = int(unsigned(ymd.day()));
    r.Hour = int(inDay / 60);
    r.Minute = int(inDay % 60);
    r.DayOfWeek = int(weekday{date}.c_encoding()) + 1;
    return r;
}
