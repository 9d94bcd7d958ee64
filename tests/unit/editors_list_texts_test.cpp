/*
 * Tests the texts the list columns show: reminder and birthday dates with a weekday abbreviation
 * when the date exists, the year column, times in two digits, and picture names without folder and
 * extension.
 */
#include "editors/list_texts.h"

#include <gtest/gtest.h>

namespace {

const LanguageTable English = LanguageTable::BuiltInEnglish();

TEST(ListTexts, ReminderDateCarriesTheWeekdayOfItsOwnDate)
{
    EXPECT_EQ(RemindDateText(Remind{2026, 3, 14, 9, 5, "", "t", ""}, English), "14.03.2026  (Sa)");
    EXPECT_EQ(RemindDateText(Remind{2031, 1, 2, 0, 0, "", "t", ""}, English), "02.01.2031  (Th)");
    // The year is padded to four digits, 987 as 0987.
    EXPECT_EQ(RemindDateText(Remind{987, 1, 2, 0, 0, "", "t", ""}, English), "02.01.0987  (Tu)");
    // A hand-edited date that does not exist has no weekday.
    EXPECT_EQ(RemindDateText(Remind{2027, 4, 31, 0, 0, "", "t", ""}, English), "31.04.2027");
    // A month out of range is printed as it stands, 14 in the middle field.
    EXPECT_EQ(RemindDateText(Remind{2027, 14, 1, 0, 0, "", "t", ""}, English), "01.14.2027");
}

TEST(ListTexts, BirthdayDateCarriesTheWeekdayOfTheCurrentYear)
{
    EXPECT_EQ(BirthdayDateText(Birthday{1975, 2, 14, "", "n"}, 2026, English), "14.02  (Sa)");
    // The leap-day holiday has a weekday in the leap year 2028 but none in 2026.
    EXPECT_EQ(BirthdayDateText(Birthday{9999, 2, 29, "", "n"}, 2028, English), "29.02  (Tu)");
    EXPECT_EQ(BirthdayDateText(Birthday{9999, 2, 29, "", "n"}, 2026, English), "29.02");
}

TEST(ListTexts, YearColumn)
{
    EXPECT_EQ(BirthdayYearText(Birthday{1975, 1, 1, "", "n"}, English), "1975");
    // Padded to four digits like reminder years; the holiday year 9999 shows language entry 57.
    EXPECT_EQ(BirthdayYearText(Birthday{975, 1, 1, "", "n"}, English), "0975");
    EXPECT_EQ(BirthdayYearText(Birthday{9999, 1, 1, "", "n"}, English), English.Entry(57));
}

TEST(ListTexts, TimeInTwoDigits)
{
    EXPECT_EQ(TimeText(7, 5), "07:05");
    EXPECT_EQ(TimeText(23, 59), "23:59");
}

TEST(ListTexts, PictureNameWithoutFolderAndExtension)
{
    struct Case {
        const char* path;
        const char* name;
    };
    const Case cases[] = {
        {"/opt/cw/pic/Champagne.jpg", "Champagne"},
        {"/home/a/Photo.JPEG", "Photo"},
        {"/home/a/photo.jPeG", "photo"},
        {"/home/a/cat.png", "cat"},
        {"plain.bmp", "plain"},
        {"/home/a/Ötzi.jpg", "Ötzi"},
        {"/home/a/Ötzi.jpeg", "Ötzi"},
        {"/home/a/ab", ""}, // shorter than an extension
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PictureDisplayName(c.path), c.name) << c.path;
}

} // namespace
