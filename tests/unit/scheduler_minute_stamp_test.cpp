/*
 * Checks the minute stamps: MinuteStampOf counts minutes from the day sys_days calls zero, 1
 * January 1970, and ReadingOfMinute turns a stamp back into a date, time and weekday. Every day
 * from 1899 to 2101 must round-trip and follow the one before. Out-of-range fields carry into the
 * next unit, and extreme inputs still order correctly.
 */
#include "scheduler/minute_stamp.h"

#include <gtest/gtest.h>

#include <chrono>

namespace {

TEST(SchedulerMinuteStamp, EveryDayFollowsTheOneBeforeAndRoundTrips)
{
    using namespace std::chrono;
    // 1899 to 2101: leap centuries and the ones that are not.
    for (sys_days date = sys_days{1899y / 1 / 1}; date < sys_days{2101y / 12 / 31}; date += days{1}) {
        const year_month_day ymd{date};
        const int y = int(ymd.year()), m = int(unsigned(ymd.month())), d = int(unsigned(ymd.day()));
        const MinuteStamp stamp = MinuteStampOf(y, m, d, 23, 59);
        // For 1 January 1970 the stamp must be 0 * MinutesPerDay + 1439; ASSERT stops at the first
        // wrong day rather than flooding about 74,000 failures.
        ASSERT_EQ(stamp, date.time_since_epoch().count() * MinutesPerDay + 23 * 60 + 59) << y << "-" << m << "-" << d;

        const ClockReading back = ReadingOfMinute(stamp);
        ASSERT_EQ(back.Year, y);
        ASSERT_EQ(back.Month, m);
        ASSERT_EQ(back.Day, d);
        ASSERT_EQ(back.Hour * 60 + back.Minute, 23 * 60 + 59);
        // c_encoding counts Sunday as 0, so the reading counts Sunday 1 through Saturday 7.
        ASSERT_EQ(back.DayOfWeek, int(weekday{date}.c_encoding()) + 1);
    }
}

TEST(SchedulerMinuteStamp, NumbersOutOfRangeCarryOver)
{
    EXPECT_EQ(MinuteStampOf(2006, 13, 1, 0, 0), MinuteStampOf(2007, 1, 1, 0, 0));
    EXPECT_EQ(MinuteStampOf(2006, 0, 1, 0, 0), MinuteStampOf(2005, 12, 1, 0, 0));
    // 2006 is no leap year, so 29 February carries to 1 March.
    EXPECT_EQ(MinuteStampOf(2006, 2, 29, 0, 0), MinuteStampOf(2006, 3, 1, 0, 0));
    EXPECT_EQ(MinuteStampOf(2006, 3, 14, 25, 0), MinuteStampOf(2006, 3, 15, 1, 0));
    // Extreme fields must not wrap around: the most negative input still sorts before 2006.
    EXPECT_LT(MinuteStampOf(-2000000000, -2000000000, -2000000000, -2000000000, -2000000000),
              MinuteStampOf(2006, 1, 1, 0, 0));
    EXPECT_GT(MinuteStampOf(2000000000, 2000000000, 2000000000, 2000000000, 2000000000),
              MinuteStampOf(2006, 1, 1, 0, 0));
}

} // namespace
