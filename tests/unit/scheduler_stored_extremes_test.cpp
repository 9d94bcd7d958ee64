// Hand-edited item files can hold any 32-bit number in any field. The checks
// and texts built from them must stay defined (this test is the one that a
// build with -fsanitize=undefined turns into a failure) and give sane answers.
#include "scheduler/alert_texts.h"
#include "scheduler/passed_grid.h"
#include "scheduler/passed_items.h"
#include "scheduler_tick_fixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <climits>

namespace {

using StoredExtremes = SchedulerTick;

// Boundary values for a 32-bit int. None of them lies within 1..31, so every day or month set from
// one is an impossible date.
constexpr int Extremes[] = {INT_MIN, INT_MIN + 1, -1, 0, 32, 10000, INT_MAX - 1, INT_MAX};

TEST_F(StoredExtremes, NeverFireNorFaultInChecksCollectionsOrTexts)
{
    for (const int v : Extremes) {
        // Each value goes into every numeric field of each kind of item, either alone or beside
        // valid fields.
        birthdays.push_back(Birthday{v, 3, v, "", "day"});
        birthdays.push_back(Birthday{v, v, 15, "", "month"});
        reminds.push_back(RemindAt(v, v, v, v, v, "remind"));
        reminds.push_back(RemindAt(2006, 3, 14, v, v, "time"));
        everydays.push_back(DailyAt({v, v, v, v, v, v, v}, v, v, "daily"));
    }
    // The check window and the talk hours are set to opposite extremes as well, so comparisons
    // against them meet both ends.
    settings.BirthdayCheckMonth = INT_MIN;
    settings.BirthdayCheckDay = INT_MAX;
    settings.LastCheckHour = INT_MIN;
    settings.LastCheckMinute = INT_MAX;
    settings.TalkFrom = INT_MIN;
    settings.TalkTo = INT_MAX;

    const LanguageTable english = LanguageTable::BuiltInEnglish();
    const PassedCollection atStart = CollectPassedItems(DueLists{reminds, everydays, birthdays},
                                                        clock.Now(), settings);
    // The grid result is unused; building it only has to stay defined.
    FillPassedGrid(atStart.Items, english);

    // A day of ticks with a gap over midnight and a year's jump.
    std::vector<AlertOrder> alerts;
    std::vector<Gone> passed;
    // Each advance adds to the previous ones, so the ticks fall at the start, one minute later,
    // ten hours later, a day after that and then 366 days on.
    for (const int minutes : {0, 1, 600, 24 * 60, 366 * 24 * 60}) {
        clock.AdvanceMinutes(minutes);
        TickResult r = Tick();
        alerts.insert(alerts.end(), r.Alerts.begin(), r.Alerts.end());
        passed.insert(passed.end(), r.PassedItems.begin(), r.PassedItems.end());
    }
    // Builds the texts of every alert raised and discards them.
    for (const AlertOrder& a : alerts) {
        if (const auto* b = std::get_if<BirthdayAlertOrder>(&a))
            BirthdayAlertTexts(*b, english);
        else if (const auto* r = std::get_if<RemindAlertOrder>(&a))
            RemindAlertTexts(*r, english);
        else if (const auto* e = std::get_if<EverydayAlertOrder>(&a))
            EverydayAlertTexts(*e, english);
    }
    FillPassedGrid(passed, english);
    for (const Gone& g : passed)
        ShowPassedItem(g, Applause, 2006, [](const std::string&) { return true; });

    // AlertTitles prefixes birthdays with "birthday ", which contains "day". Any birthday alert
    // fails this check, and so does an eve alert for the items named "day".
    EXPECT_THAT(AlertTitles(alerts), ::testing::Each(::testing::Not(::testing::HasSubstr("day"))))
        << "no birthday of an impossible date is due";
}

TEST(StoredExtremesBirthday, ADayOfTheLowestNumberIsNeverTheDayBeforeAnything)
{
    const std::vector<Birthday> birthdays = {Birthday{1970, 3, INT_MIN, "", "min"},
                                             Birthday{1970, 3, INT_MAX, "", "max"},
                                             Birthday{1970, 3, 2, "", "second"}};
    // Every day of March 2006 is tried. Only the item of 2 March may ever be reported, so neither
    // extreme day may match a real day.
    for (int day = 1; day <= 31; ++day) {
        const FakeClock clock{2006, 3, day};
        for (const BirthdayDue& due : CheckBirthdaysDue(birthdays, clock.Now()))
            EXPECT_EQ(due.Item.Name, "second") << "on the " << day;
    }
}

} // namespace
