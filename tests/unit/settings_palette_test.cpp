/*
 * Checks that ColorFromIndex maps indices 0 to 15 onto a fixed sixteen-colour palette and gives
 * the caller's fallback for every other index, and that ColorNameFromIndex gives an empty name
 * outside that same range.
 */
#include "settings/color_palette.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

TEST(ColorFromIndex, PaletteColoursInIndexOrder)
{
    // The fallback {1, 2, 3} is not among the sixteen palette colours, so an in-range index that
    // wrongly returned the fallback would fail here.
    const Rgb fallback{1, 2, 3};
    struct Case {
        int Index;
        Rgb Color;
    };
    const Case cases[] = {
        {0, {0, 0, 0}},          {1, {128, 0, 0}},    {2, {0, 128, 0}},
        {3, {128, 128, 0}},      {4, {0, 0, 128}},    {5, {128, 0, 128}},
        {6, {0, 128, 128}},      {7, {128, 128, 128}}, {8, {192, 192, 192}},
        {9, {255, 0, 0}},        {10, {0, 255, 0}},   {11, {255, 255, 0}},
        {12, {0, 0, 255}},       {13, {255, 0, 255}}, {14, {0, 255, 255}},
        {15, {255, 255, 255}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ColorFromIndex(c.Index, fallback), c.Color) << "index " << c.Index;
}

TEST(ColorFromIndex, IndexOutsidePaletteGivesTheFallback)
{
    const Rgb fallback{1, 2, 3};
    // Covers the first index past each end of 0..15 and both int extremes.
    for (const int index : {16, 17, 255, INT_MAX, -1, -16, INT_MIN}) {
        EXPECT_EQ(ColorFromIndex(index, fallback), fallback) << "index " << index;
        EXPECT_EQ(ColorNameFromIndex(index), "") << "index " << index;
    }
    EXPECT_EQ(ColorNameFromIndex(0), "Black");
    EXPECT_EQ(ColorNameFromIndex(15), "White");
}

} // namespace
