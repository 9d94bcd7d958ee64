#include "app/centre_slide.h"

#include <gtest/gtest.h>

namespace {

// A 1280x800 screen with a 30-pixel panel at the bottom, and a 300x140 window.
constexpr WorkArea kArea{0, 0, 1280, 770};

TEST(CentreSlide, RestingPlaceIsTheCentrePlusTheMargin)
{
    EXPECT_EQ((CentreSlide{kArea, 300, 140, 10}.Resting()), (WindowPoint{500, 325}));
    EXPECT_EQ((CentreSlide{kArea, 300, 140, 0}.Resting()), (WindowPoint{490, 315}));
    // A panel on the left or at the top moves the right/bottom edges only as far as they really are.
    EXPECT_EQ((CentreSlide{WorkArea{64, 0, 1280, 800}, 300, 140, 0}.Resting()), (WindowPoint{490, 330}));
}

TEST(CentreSlide, SlidesFromTheCornerAndStopsNearTheCentre)
{
    const CentreSlide slide{kArea, 300, 140, 10};
    WindowPoint p = slide.Start();
    EXPECT_EQ(p, (WindowPoint{1280, 770}));

    // Steps: up (770 - 315) / 15 = 30, left (1280 - 490) / 15 = 52.
    bool finished = false;
    p = slide.Step(p, &finished);
    EXPECT_EQ(p, (WindowPoint{1228, 740}));
    EXPECT_FALSE(finished);

    int ticks = 1;
    while (!finished && ticks < 100) {
        p = slide.Step(p, &finished);
        ++ticks;
    }
    EXPECT_TRUE(finished);
    EXPECT_LE(ticks, 15);
    // It stops as soon as either edge reaches the stop line, at most one step past it.
    EXPECT_TRUE(p.Top <= 325 || p.Left <= 500);
    EXPECT_GT(p.Top, 325 - 30);
    EXPECT_GT(p.Left, 500 - 52);
}

TEST(CentreSlide, HalvesAreComparedAsRealNumbers)
{
    // (771 - 140) / 2 = 315.5: a top edge of 315 + 10 stops, although the integer half is 315.
    const CentreSlide slide{WorkArea{0, 0, 1280, 771}, 300, 140, 10};
    bool finished = false;
    const int up = (771 - (771 - 140) / 2) / 15;
    slide.Step({1200, 325 + up}, &finished);
    EXPECT_TRUE(finished);
    slide.Step({1200, 326 + up}, &finished);
    EXPECT_FALSE(finished);
}

TEST(CentreSlide, AWindowLargerThanTheWorkAreaStillArrives)
{
    const CentreSlide slide{WorkArea{0, 0, 10, 10}, 300, 140, 10};
    bool finished = false;
    WindowPoint p = slide.Start();
    int ticks = 0;
    while (!finished && ticks < 100) {
        p = slide.Step(p, &finished);
        ++ticks;
    }
    EXPECT_TRUE(finished);
    EXPECT_LE(ticks, 16);
}

} // namespace
