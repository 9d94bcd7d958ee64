/*
 * Checks the fixed colour schemes: each known scheme number gives three palette indices through
 * FixedSchemeIndices, and ColorsOfIndices turns those indices into RGB colours.
 */
#include "settings/color_scheme.h"

#include <gtest/gtest.h>

namespace {

TEST(ColorScheme, FixedSchemesAndTheirColours)
{
    // One fixed scheme: its number, the three palette indices it must give, and the colours those
    // indices must resolve to.
    struct Case {
        int Scheme;
        SchemeIndices Indices;
        SchemeColors Colors;
    };
    const Rgb black{0, 0, 0}, silver{192, 192, 192}, white{255, 255, 255}, aqua{0, 255, 255},
        yellow{255, 255, 0}, navy{0, 0, 128}, blue{0, 0, 255}, lime{0, 255, 0};
    const Case cases[] = {
        {SchemeSilver, {8, 15, 0}, {silver, white, black}},
        {SchemeAqua, {14, 15, 0}, {aqua, white, black}},
        {SchemeBlack, {0, 8, 11}, {black, silver, yellow}},
        {SchemeNavy, {4, 11, 15}, {navy, yellow, white}},
        {SchemeBlue, {0, 12, 10}, {black, blue, lime}},
    };
    for (const Case& c : cases) {
        const auto indices = FixedSchemeIndices(c.Scheme);
        // ASSERT rather than EXPECT, because the next lines dereference the optional and an empty
        // one must not be read.
        ASSERT_TRUE(indices) << "scheme " << c.Scheme;
        EXPECT_EQ(*indices, c.Indices) << "scheme " << c.Scheme;
        EXPECT_EQ(ColorsOfIndices(*indices), c.Colors) << "scheme " << c.Scheme;
    }
}

TEST(ColorScheme, ChangedAndUnknownNumbersHaveNoFixedColours)
{
    // SchemeChanged, zero, seven and a negative number all lie outside the fixed set and give no
    // indices.
    for (const int scheme : {SchemeChanged, 0, 7, -1})
        EXPECT_FALSE(FixedSchemeIndices(scheme)) << "scheme " << scheme;
}

// Index 9 lies inside the palette and keeps its own red; 16 and -1 lie outside and take the second
// and third silver colours, white and black.
TEST(ColorScheme, AnIndexOutsideThePaletteTakesThatColourOfSilver)
{
    // A hand-picked begin colour survives beside two damaged indices.
    EXPECT_EQ(ColorsOfIndices({9, 16, -1}),
              (SchemeColors{{255, 0, 0}, {255, 255, 255}, {0, 0, 0}}));
}

} // namespace
