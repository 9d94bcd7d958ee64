#include "settings/gradient.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>

namespace {

TEST(MulDiv, RoundsToNearestWithHalvesAwayFromZero)
{
    struct Case {
        int Number, Numerator, Denominator, Expected;
    };
    const Case cases[] = {
        {1, 1, 2, 1},      {3, 1, 2, 2},       {-1, 1, 2, -1},     {-3, 1, 2, -2},
        {1, 1, 3, 0},      {2, 1, 3, 1},       {-2, 1, 3, -1},     {7, 1, -2, -4},
        {-7, 1, -2, 4},    {5, -3, 2, -8},     {254, 127, 255, 127}, {1, 114, 256, 0},
        {255, 114, 256, 114}, {2, 3, 0, -1},
        // The product is taken in 64 bits; only a result out of range fails.
        {INT_MAX, INT_MAX, INT_MAX, INT_MAX}, {INT_MAX, 2, 1, -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MulDiv(c.Number, c.Numerator, c.Denominator), c.Expected)
            << c.Number << " * " << c.Numerator << " / " << c.Denominator;
}

// The bands as the formula states them, computed in floating point, so that
// an error in the integer code does not hide in the expectation.
GradientBand ExpectedBand(Rgb begin, Rgb end, int height, int i)
{
    const auto edge = [height](int n) { return int(std::lround(double(n) * height / 256.0)); };
    const auto part = [i](int b, int e) { return std::uint8_t(b + std::lround(double(i) * (e - b) / 255.0)); };
    return {edge(i), edge(i + 1),
            {part(begin.Red, end.Red), part(begin.Green, end.Green), part(begin.Blue, end.Blue)}};
}

struct SchemeCase {
    const char* Name;
    Rgb Begin;
    Rgb End;
};

class GradientBandsTest : public testing::TestWithParam<std::tuple<SchemeCase, int>> {};

TEST_P(GradientBandsTest, EveryBandAsTheFormulaGivesIt)
{
    const auto& [scheme, height] = GetParam();
    const auto bands = GradientBands(scheme.Begin, scheme.End, height);
    int rows = 0;
    for (int i = 0; i < GradientBandCount; ++i) {
        EXPECT_EQ(bands[i], ExpectedBand(scheme.Begin, scheme.End, height, i)) << "band " << i;
        rows += bands[i].Bottom - bands[i].Top;
    }
    // Together the bands cover the client area once, top to bottom.
    EXPECT_EQ(bands.front().Top, 0);
    EXPECT_EQ(bands.back().Bottom, height);
    EXPECT_EQ(rows, height);
    EXPECT_EQ(bands.front().Color, scheme.Begin);
    EXPECT_EQ(bands.back().Color, scheme.End);
}

INSTANTIATE_TEST_SUITE_P(
    SilverAndNavy, GradientBandsTest,
    testing::Combine(testing::Values(SchemeCase{"Silver", {192, 192, 192}, {255, 255, 255}},
                                     // Parts that fall as well as rise.
                                     SchemeCase{"Navy", {0, 0, 128}, {255, 255, 0}}),
                     // Lower than the band count (the Information box) and higher.
                     testing::Values(114, 500)),
    [](const auto& info) {
        return std::string(std::get<0>(info.param).Name) + "_" + std::to_string(std::get<1>(info.param));
    });

TEST(GradientBands, ALowWindowShowsNeitherEndBandButItsNeighbours)
{
    // 114 rows: band 0 and band 255 are empty, so the first and last rows carry
    // bands 1 and 254.
    const auto bands = GradientBands({0, 0, 128}, {255, 255, 0}, 114);
    EXPECT_EQ(bands[0].Top, bands[0].Bottom);
    EXPECT_EQ(bands[1], (GradientBand{0, 1, {1, 1, 127}}));
    EXPECT_EQ(bands[254], (GradientBand{113, 114, {254, 254, 1}}));
    EXPECT_EQ(bands[255].Top, bands[255].Bottom);
}

TEST(GradientBands, NoHeightPaintsNothing)
{
    for (const int height : {0, -5}) {
        for (const GradientBand& band : GradientBands({0, 0, 0}, {255, 255, 255}, height))
            EXPECT_EQ(band.Top, band.Bottom) << "height " << height;
    }
}

} // namespace
