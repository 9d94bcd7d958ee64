/*
 * Checks how the scheduler turns reminder, daily and birthday orders into caption, occasion and
 * body texts using the built-in English table, and how TwoDigits formats time fields. Reminder
 * captions carry the day and month name only when the order asks for the date. Birthday texts
 * differ between the day itself and the day before, name a holiday when the year is 9999, and show
 * an age only from the first birthday on.
 */
#include "scheduler/alert_texts.h"
#include "scheduler/two_digits.h"

#include <gtest/gtest.h>

namespace {

// One table shared by every test here, built once during static initialisation.
const LanguageTable English = LanguageTable::BuiltInEnglish();

TEST(SchedulerAlertTexts, TwoDigitFields)
{
    // Padding only widens to two places: 125 keeps three digits and -3 gets no leading zero.
    const std::pair<int, std::string> cases[] = {{0, "00"}, {7, "07"}, {10, "10"}, {59, "59"},
                                                 {125, "125"}, {-3, "-3"}};
    for (const auto& [number, text] : cases)
        EXPECT_EQ(TwoDigits(number), text) << number;
}

TEST(SchedulerAlertTexts, RemindAndDailyCaptions)
{
    // The first five fields are year, month, day, hour and minute, as the caption "07 March 09:05"
    // shows; the last two become the title and body.
    const Remind r{2006, 3, 7, 9, 5, "", "Dentist", "Bring the card"};
    EXPECT_EQ(RemindAlertTexts({r, true}, English),
              (RemindAlertText{"07 March 09:05 It's time to remind you...", "Dentist", "Bring the card"}));
    // With false the date part is dropped and the caption starts at the time.
    EXPECT_EQ(RemindAlertTexts({r, false}, English).Caption, "09:05 It's time to remind you...");

    Everyday e;
    e.Hour = 17;
    e.Minute = 0;
    e.Title = "Go home";
    EXPECT_EQ(EverydayAlertTexts({e}, English), (EverydayAlertText{"17:00 It's time to remind you...", "Go home"}));
}

TEST(SchedulerAlertTexts, MonthOutsideItsRangeGivesAnEmptyName)
{
    for (const int month : {0, 13, -1, 100}) {
        const Remind r{2006, month, 7, 9, 5, "", "t", ""};
        // A month name outside 1..12 comes out empty, so the day and the time are left with two
        // spaces between them.
        EXPECT_EQ(RemindAlertTexts({r, true}, English).Caption, "07  09:05 It's time to remind you...")
            << month;
        // The day, 40, is printed as given without any range check, which yields "(40 )".
        const BirthdayAlertOrder b{Birthday{1970, month, 40, "", "n"}, false, 2006};
        EXPECT_EQ(BirthdayAlertTexts(b, English).Occasion, "Today (40 ) is the birthday of") << month;
    }
}

TEST(SchedulerAlertTexts, BirthdayOnTheDayAndTheDayBefore)
{
    const Birthday anna{1970, 3, 15, "/pics/anna.jpg", "Anna"};
    // The age 36 is 2006 minus 1970, and when the age is shown, the name is placed at
    // BirthdayNameTopWithAge.
    EXPECT_EQ(BirthdayAlertTexts({anna, false, 2006}, English),
              (BirthdayAlertText{"It's time to buy gifts...", "Today (15 March) is the birthday of", "Anna",
                                 "36 years old", BirthdayNameTopWithAge, "/pics/anna.jpg"}));

    // The day-before order changes only the wording; the age is still counted for 2006.
    const BirthdayAlertText eve = BirthdayAlertTexts({anna, true, 2006}, English);
    EXPECT_EQ(eve.Caption, "Tomorrow is a special day...");
    EXPECT_EQ(eve.Occasion, "Tomorrow (15 March) is the birthday of");
    EXPECT_EQ(eve.Years, "36 years old") << "the age is that of the day itself";
}

TEST(SchedulerAlertTexts, NoAgeForHolidaysAndTheYearOfBirth)
{
    // Year 9999 marks a holiday, which gets the "holiday" wording, no age and the name placed for
    // the no-age layout.
    const BirthdayAlertText holiday = BirthdayAlertTexts({Birthday{9999, 1, 1, "", "New Year"}, false, 2006}, English);
    EXPECT_EQ(holiday.Occasion, "Today (1 January) is the holiday");
    EXPECT_EQ(holiday.Years, "");
    EXPECT_EQ(holiday.NameTop, BirthdayNameTopWithoutAge);

    // Born in the alert year gives age 0, which shows no years; BirthdayAge(2005, 2006) being 1
    // shows the age is the plain difference of years.
    const BirthdayAlertText baby = BirthdayAlertTexts({Birthday{2006, 5, 2, "", "Baby"}, false, 2006}, English);
    EXPECT_EQ(baby.Years, "");
    EXPECT_EQ(baby.NameTop, BirthdayNameTopWithoutAge);
    EXPECT_EQ(BirthdayAge(2005, 2006), 1);
}

} // namespace
