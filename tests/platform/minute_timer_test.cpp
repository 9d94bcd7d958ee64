#include "platform/minute_timer.h"

#include <gtest/gtest.h>

// The wait until the next minute starts, from where in the minute we are.
TEST(MinuteTimer, WaitsUntilJustPastTheNextMinute)
{
    struct Case {
        int MsIntoMinute;
        int Wait;
    };
    const Case cases[] = {
        {0, 60'005},      // on the minute: the next one
        {1, 60'004},
        {30'000, 30'005},
        {59'999, 6},      // a hair before: only the rest
        {60'000, 60'005}, // a reading of 60 s (leap second) counts as 0
    };
    for (const Case& c : cases)
        EXPECT_EQ(MinuteTimer::MsUntilNextMinute(c.MsIntoMinute), c.Wait) << c.MsIntoMinute;
}

TEST(MinuteTimer, StopsAndStartsAgain)
{
    MinuteTimer timer;
    EXPECT_FALSE(timer.isActive());
    timer.start();
    EXPECT_TRUE(timer.isActive());
    timer.stop();
    EXPECT_FALSE(timer.isActive());
}
