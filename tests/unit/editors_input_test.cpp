/*
 * Tests the small input helpers behind the editors: cleaning typed text before it is stored,
 * filtering keys in the time and details boxes, and the hour and minute box texts and indices
 * shown for a given clock reading.
 */
#include "editors/key_filters.h"
#include "editors/text_cleaning.h"
#include "editors/time_boxes.h"
#include "platform/fake_clock.h"

#include <gtest/gtest.h>

namespace {

TEST(TextCleaning, ControlCharactersBecomeSpacesBeforeTrimming)
{
    struct Case {
        std::string in;
        std::string clean;
    };
    const Case cases[] = {
        {"  Title  ", "Title"},
        {"a\tb", "a b"},
        {"\ta\x01" "b\x1f\n", "a b"},
        {"\r\n\t", ""},
        {"Ünïcödé ✓", "Ünïcödé ✓"},
        {"a  b", "a  b"}, // inner blanks stay
    };
    for (const Case& c : cases)
        EXPECT_EQ(CleanText(c.in), c.clean) << c.in;
}

TEST(TextCleaning, PathsKeepTheirBlanks)
{
    // ControlsToSpaces replaces control characters but trims nothing, so the blanks around a path
    // stay.
    EXPECT_EQ(ControlsToSpaces(" /home/a/my\tfile.wav "), " /home/a/my file.wav ");
}

TEST(TextCleaning, DetailLinesAreJoinedByOneSpace)
{
    EXPECT_EQ(CleanDetails("first\nsecond"), "first second");
    // \r\n counts as one break, and the trailing newline is dropped.
    EXPECT_EQ(CleanDetails("first\r\nsecond\rthird\n"), "first second third");
    EXPECT_EQ(CleanDetails("tab\there"), "tab here");
    EXPECT_EQ(CleanDetails("\n\n"), "");
}

TEST(KeyFilters, TimeBoxesTakeDigitsOnly)
{
    for (char32_t c = U'0'; c <= U'9'; ++c)
        EXPECT_TRUE(TimeBoxAcceptsKey(c));
    // Backspace, carriage return and the Arabic-Indic digit three are refused: only ASCII digits
    // pass.
    for (char32_t c : {U'a', U' ', U'-', U'+', U':', U'\b', U'\r', U'٣'})
        EXPECT_FALSE(TimeBoxAcceptsKey(c)) << int(c);
    EXPECT_TRUE(TimeBoxAcceptsKey(0x7F)); // Delete still removes text
}

TEST(KeyFilters, DetailsStayOneLine)
{
    EXPECT_EQ(DetailsKey(U'\r'), U' ');
    EXPECT_EQ(DetailsKey(U'\n'), U' ');
    EXPECT_EQ(DetailsKey(U'x'), U'x');
    EXPECT_EQ(DetailsKey(U'\t'), U'\t'); // a tab is cleaned when stored
}

TEST(TimeBoxes, ShowThePresentMinuteExactly)
{
    // The third field is the minute item index in five-minute steps: minute 7 gives 1, minute 59
    // gives 11.
    EXPECT_EQ(TimeBoxesAt(FakeClock(2026, 3, 14, 9, 7).Now()), (TimeBoxes{9, "09", 1, "07"}));
    EXPECT_EQ(TimeBoxesAt(FakeClock(2026, 3, 14, 23, 59).Now()), (TimeBoxes{23, "23", 11, "59"}));
    EXPECT_EQ(TimeBoxesAt(FakeClock(2026, 3, 14, 0, 0).Now()), (TimeBoxes{0, "00", 0, "00"}));
}

TEST(TimeBoxes, ItemTexts)
{
    EXPECT_EQ(HourItemText(0), "00");
    EXPECT_EQ(HourItemText(HourItemCount - 1), "23");
    // Minute items step by five, so item 1 reads "05" and the last "55".
    EXPECT_EQ(MinuteItemText(1), "05");
    EXPECT_EQ(MinuteItemText(MinuteItemCount - 1), "55");
}

} // namespace
