/*
 * Checks the text format of the three item files, both as written by FormatItems and as read back
 * by ParseItems. Each item is one line of tab-separated fields ending in CR LF. Reading accepts
 * any line break, stops at a Ctrl+Z, trims only the last field and reads integers strictly. Lines
 * that fail are skipped, and each one yields a message with the file name and line number.
 * ParseClean wraps parsing for the cases that must produce no problems, so those tests can compare
 * items directly.
 */
#include "store/item_file_format.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The fields go out in declaration order. The empty Sound shows up in the bytes as two adjacent
// tabs before the title.
const Remind kDentist{2006, 3, 7, 9, 5, "", "Dentist", "Bring the card"};
const char kDentistLine[] = "2006\t3\t7\t9\t5\t\tDentist\tBring the card\r\n";

// Fails the calling test if ParseItems returns any problem. The name "test.cw" would only show up
// in such messages.
template <class Item>
std::vector<Item> ParseClean(std::string_view bytes)
{
    std::vector<Item> items;
    const std::vector<std::string> problems = ParseItems(bytes, "test.cw", items);
    EXPECT_THAT(problems, IsEmpty());
    return items;
}

// Keeps just the names, in order, so a case can check which lines were read and in what order.
std::vector<std::string> Names(const std::vector<Birthday>& items)
{
    std::vector<std::string> names;
    for (const Birthday& b : items)
        names.push_back(b.Name);
    return names;
}

TEST(ItemFileFormat, RemindExampleIsExactBytesBothWays)
{
    EXPECT_EQ(FormatItems(std::vector<Remind>{kDentist}), kDentistLine);
    EXPECT_THAT(ParseClean<Remind>(kDentistLine), ElementsAre(kDentist));
}

TEST(ItemFileFormat, EmptyListIsZeroBytes)
{
    EXPECT_EQ(FormatItems(std::vector<Remind>{}), "");
    EXPECT_EQ(FormatItems(std::vector<Everyday>{}), "");
    EXPECT_EQ(FormatItems(std::vector<Birthday>{}), "");
    EXPECT_THAT(ParseClean<Remind>(""), IsEmpty());
}

TEST(ItemFileFormat, EveryKindRoundTrips)
{
    // Out-of-range and negative values are kept as they are; text is raw UTF-8.
    const std::vector<Remind> reminds{
        kDentist, {-1, 13, 40, 25, -61, "/snd/Ünïcödé.wav", "Título", "détails · ok"}};
    const std::vector<Everyday> everydays{{1, 0, 1, 0, 1, 0, 1, 7, 30, "/snd/a.wav", "Stretch"},
                                          {0, 0, 0, 0, 0, 0, 2, 0, 0, "", "Only two counts as unset"}};
    const std::vector<Birthday> birthdays{{9999, 1, 1, "/pic/Champagne.jpg", "New Year"},
                                          {1980, 2, 29, "", "Анна"}};

    EXPECT_EQ(FormatItems(everydays),
              "1\t0\t1\t0\t1\t0\t1\t7\t30\t/snd/a.wav\tStretch\r\n"
              "0\t0\t0\t0\t0\t0\t2\t0\t0\t\tOnly two counts as unset\r\n");
    EXPECT_EQ(FormatItems(birthdays), "9999\t1\t1\t/pic/Champagne.jpg\tNew Year\r\n"
                                      "1980\t2\t29\t\tАнна\r\n");
    EXPECT_EQ(ParseClean<Remind>(FormatItems(reminds)), reminds);
    EXPECT_EQ(ParseClean<Everyday>(FormatItems(everydays)), everydays);
    EXPECT_EQ(ParseClean<Birthday>(FormatItems(birthdays)), birthdays);
}

TEST(ItemFileFormat, LongListsAndLongLinesAreWrittenWhole)
{
    // Lines are written in pieces: many lines, and one longer than a piece.
    std::vector<Remind> reminds(3000, kDentist);
    reminds[1500].Details = std::string(200000, 'd');
    std::string pieces;
    int count = 0;
    // This overload hands the text to a callback in pieces instead of returning one string.
    // Joining the pieces in call order must give bytes that parse back to the same 3000 items, the
    // long one included.
    FormatItems(reminds, [&](std::string_view piece) {
        pieces += piece;
        ++count;
    });
    // More than one call shows the output was not produced as a single block.
    EXPECT_GT(count, 1);
    EXPECT_EQ(ParseClean<Remind>(pieces), reminds);
}

TEST(ItemFileFormat, LinesEndAtAnyBreakAndDataEndsAtCtrlZ)
{
    // In "Ctrl+Z hides the rest", the Ctrl+Z right after B ends the data mid-line, so C and the
    // line with D are never read.
    const struct {
        const char* name;
        std::string bytes;
        std::vector<std::string> names;
    } cases[] = {
        {"CR LF", "1\t1\t1\t\tA\r\n2\t2\t2\t\tB\r\n", {"A", "B"}},
        {"LF only", "1\t1\t1\t\tA\n2\t2\t2\t\tB\n", {"A", "B"}},
        {"lone CR", "1\t1\t1\t\tA\r2\t2\t2\t\tB\r", {"A", "B"}},
        {"mixed", "1\t1\t1\t\tA\r2\t2\t2\t\tB\n3\t3\t3\t\tC\r\n4\t4\t4\t\tD", {"A", "B", "C", "D"}},
        {"no final break", "1\t1\t1\t\tA\r\n2\t2\t2\t\tB", {"A", "B"}},
        {"Ctrl+Z after last line", "1\t1\t1\t\tA\r\n\x1A", {"A"}},
        {"Ctrl+Z hides the rest", "1\t1\t1\t\tA\r\n2\t2\t2\t\tB\x1A" "C\r\n3\t3\t3\t\tD\r\n", {"A", "B"}},
        {"Ctrl+Z first", "\x1A" "1\t1\t1\t\tA\r\n", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Names(ParseClean<Birthday>(c.bytes)), c.names) << c.name;
}

TEST(ItemFileFormat, OnlyTheLastFieldIsTrimmed)
{
    // Sound and a Remind's Title are middle fields: their blanks stay.
    EXPECT_THAT(ParseClean<Remind>("2006\t3\t7\t9\t5\t  /s.wav \t  Dentist \t \t Bring the card \r\n"),
                ElementsAre(Remind{2006, 3, 7, 9, 5, "  /s.wav ", "  Dentist ", "Bring the card"}));
    // The last field loses every byte of code 32 or less at both ends, tabs
    // and control characters included, but not UTF-8 bytes.
    EXPECT_THAT(ParseClean<Everyday>("1\t1\t1\t1\t1\t1\t1\t8\t0\t  /s.wav\t \x01\tStretch\t\x1F\r\n"),
                ElementsAre(Everyday{1, 1, 1, 1, 1, 1, 1, 8, 0, "  /s.wav", "Stretch"}));
    // The blanks before the name go, but the bytes of ë are above 32 and stay.
    EXPECT_THAT(ParseClean<Birthday>("1990\t2\t14\tpic\t  Zoë\r\n"),
                ElementsAre(Birthday{1990, 2, 14, "pic", "Zoë"}));
}

TEST(ItemFileFormat, ShortAndLongLinesShiftTextIntoTheLastField)
{
    // Too few tabs: the middle fields read empty and the text goes last.
    EXPECT_THAT(ParseClean<Remind>("2006\t3\t7\t9\t5\tDentist"),
                ElementsAre(Remind{2006, 3, 7, 9, 5, "", "", "Dentist"}));
    // Too many: the extra tabs stay inside the last field.
    EXPECT_THAT(ParseClean<Birthday>("1990\t2\t14\tpic\tAnna\tMaria\t"),
                ElementsAre(Birthday{1990, 2, 14, "pic", "Anna\tMaria"}));
}

TEST(ItemFileFormat, IntegersAreStrictDecimal)
{
    // The lowest value is written as -2147483647 - 1 because 2147483648 alone does not fit in an
    // int.
    const struct {
        const char* text;
        int value;
    } good[] = {{"0", 0},      {"-5", -5}, {"+7", 7}, {"007", 7}, {"-0", 0},
                {"2147483647", 2147483647}, {"-2147483648", -2147483647 - 1}};
    for (const auto& c : good) {
        // The start value differs from every expected one, so a parse that failed to assign would
        // show.
        int value = 12345;
        std::string error;
        EXPECT_TRUE(ParseDecimalInt(c.text, value, error)) << c.text;
        EXPECT_EQ(value, c.value) << c.text;
    }

    // Each rejected text, including the empty one and overflowing ones, gives the same message
    // with the text quoted.
    for (const char* text : {"", " 5", "5 ", "+", "-", "--1", "12a", "1e3", "0x10", "2147483648",
                             "-2147483649", "99999999999999999999"}) {
        int value = 0;
        std::string error;
        EXPECT_FALSE(ParseDecimalInt(text, value, error)) << "'" << text << "'";
        EXPECT_EQ(error, "'" + std::string(text) + "' is not a valid integer value");
    }
}

TEST(ItemFileFormat, MalformedLinesAreSkippedAndNamedWithTheirNumber)
{
    std::vector<Birthday> items;
    const std::vector<std::string> problems = ParseItems(
        "1990\t1\t5\t\tAnna\r\n"
        "\r\n"                        // empty: skipped silently, still counted
        "x\t1\t6\t\tBen\r\n"
        "1991\t2\t7\t\tCleo\r\n"
        "1992\t2\r\n"                 // month has no tab after it
        "   \r\n"                     // blanks are not an empty line
        "1993\t3\t8\t\tDora",
        "Birthday.cw", items);

    // The good lines around the bad ones keep their order.
    EXPECT_THAT(Names(items), ElementsAre("Anna", "Cleo", "Dora"));
    EXPECT_THAT(problems, ElementsAre("Birthday.cw, line 3: 'x' is not a valid integer value",
                                      "Birthday.cw, line 5: '' is not a valid integer value",
                                      "Birthday.cw, line 6: '' is not a valid integer value"));
}

} // namespace
