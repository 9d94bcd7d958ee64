#include "app/centre_slide.h"
#include "app/corner_slide.h"

#include <gtest/gtest.h>

namespace {

// A 1280x800 screen with a panel 30 pixels thick on one edge; a 300x140 window.
struct Panel {
    const char* Edge;
    WorkArea Area;
};
constexpr Panel kPanels[] = {
    {"bottom", {0, 0, 1280, 770}},
    {"top", {0, 30, 1280, 800}},
    {"left", {30, 0, 1280, 800}},
    {"right", {0, 0, 1250, 800}},
};
constexpr int kScreenBottom = 800;

TEST(CornerSlide, RestsTenPixelsInsideTheWorkAreasLowerRightCorner)
{
    const WindowPoint expected[] = {{970, 620}, {970, 650}, {970, 650}, {940, 650}};
    for (int i = 0; i < 4; ++i) {
        const CornerSlide slide{kPanels[i].Area, kScreenBottom, 300, 140};
        EXPECT_EQ(slide.Resting(), expected[i]) << kPanels[i].Edge;
        // The slide-in starts below the screen in the resting column.
        EXPECT_EQ(slide.Start(), (WindowPoint{expected[i].Left, 800})) << kPanels[i].Edge;
    }
}

TEST(CentreSlide, PanelsOnEachEdge)
{
    // Centred on the work area's right and bottom edges halved; a panel on the
    // left or at the top does not move the window.
    const WindowPoint expected[] = {{490, 315}, {490, 330}, {490, 330}, {475, 330}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ((CentreSlide{kPanels[i].Area, 300, 140, 0}.Resting()), expected[i]) << kPanels[i].Edge;
        EXPECT_EQ((CentreSlide{kPanels[i].Area, 300, 140, 0}.Start()),
                  (WindowPoint{kPanels[i].Area.Right, kPanels[i].Area.Bottom}))
            << kPanels[i].Edge;
    }
}

TEST(CornerSlide, RisesTwentyPixelsATickAndSnapsOnceItPassesTheRestingPlace)
{
    // Resting top 620; from 800: 780, 760, ... 640, 620, then 600 < 620 snaps back to 620.
    const CornerSlide slide{kPanels[0].Area, kScreenBottom, 300, 140};
    int top = slide.Start().Top;
    std::vector<int> tops;
    bool finished = false;
    while (!finished && tops.size() < 100) {
        top = slide.StepIn(top, &finished);
        tops.push_back(top);
    }
    ASSERT_EQ(tops.size(), 10u);
    EXPECT_EQ(tops.front(), 780);
    EXPECT_EQ(tops[8], 620); // reached, but not yet past: the slide goes on
    EXPECT_EQ(tops.back(), 620);

    // A resting place off the 20-pixel grid: the last step is shorter.
    const CornerSlide odd{WorkArea{0, 0, 1280, 775}, kScreenBottom, 300, 141};
    top = 644;
    EXPECT_EQ(odd.StepIn(top, &finished), 624);
    EXPECT_FALSE(finished);
    EXPECT_EQ(odd.StepIn(624, &finished), 624);
    EXPECT_TRUE(finished);
}

TEST(CornerSlide, SinksUntilBelowTheScreen)
{
    const CornerSlide slide{kPanels[0].Area, kScreenBottom, 300, 140};
    EXPECT_TRUE(slide.SlideOutNeeded(620));
    EXPECT_TRUE(slide.SlideOutNeeded(799));
    EXPECT_FALSE(slide.SlideOutNeeded(800)); // already out: closes at once

    int top = 620;
    int ticks = 0;
    bool finished = false;
    while (!finished && ticks < 100) {
        top = slide.StepOut(top, &finished);
        ++ticks;
    }
    EXPECT_EQ(ticks, 9); // 640 .. 800
    EXPECT_EQ(top, 800);
    // A close during the slide-in sinks from wherever the window is.
    EXPECT_EQ(slide.StepOut(785, &finished), 805);
    EXPECT_TRUE(finished);
}

} // namespace
