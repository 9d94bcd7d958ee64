/*
 * Checks that Everyday::DayFlag reads the Sunday to Saturday fields for day numbers 1 to 7 and
 * gives 0 for any other number.
 */
#include "store/records.h"

#include <gtest/gtest.h>

namespace {

TEST(EverydayRecord, DayFlagRunsFromSundayToSaturday)
{
    // Distinct values, so a shifted or swapped day shows.
    Everyday item;
    item.Sunday = 11;
    item.Monday = 12;
    item.Tuesday = 13;
    item.Wednesday = 14;
    item.Thursday = 15;
    item.Friday = 16;
    item.Saturday = 17;
    // Day d expects 10 + d, so day 1 must read Sunday's 11 and day 7 Saturday's 17.
    for (int day = 1; day <= 7; ++day)
        EXPECT_EQ(item.DayFlag(day), 10 + day) << "day " << day;
    EXPECT_EQ(item.DayFlag(0), 0);
    EXPECT_EQ(item.DayFlag(8), 0);
    EXPECT_EQ(item.DayFlag(-1), 0);
}

} // namespace
