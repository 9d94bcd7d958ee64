/*
 * Checks the helpers that turn language table entries into control texts: the framed caption of
 * the styles group at start-up, the list selection kept across relabelling, the item texts of the
 * fixed choice lists, and month and weekday names by number. Most tests read the built-in English
 * table; one fills a table entry by entry.
 */
#include "settings/language_captions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(LanguageCaptions, StylesGroupAtStartUpIsEntry81OrInClassicLook82Framed)
{
    LanguageTable table;
    table.SetEntry(81, "Stile");
    table.SetEntry(82, "Stile (klassisch)");
    table.SetEntry(157, "Stil");
    // The flag picks entry 82 over 81, and entry 157 is set but never shown. FramedCaption adds
    // one space on each side, so an empty text gives two spaces.
    EXPECT_EQ(StylesGroupStartupCaption(table, false), " Stile ");
    EXPECT_EQ(StylesGroupStartupCaption(table, true), " Stile (klassisch) ");
    EXPECT_EQ(FramedCaption(""), "  ");
}

TEST(LanguageCaptions, RelabelledListKeepsItsSelection)
{
    EXPECT_EQ(SelectionAfterRelabel(1), 1) << "\"Alert\" stays selected in the new language";
    EXPECT_EQ(SelectionAfterRelabel(8), 8);
    EXPECT_EQ(SelectionAfterRelabel(0), 0);
    // The non-negative indexes shown come back unchanged; only -1 is moved, to the first item.
    EXPECT_EQ(SelectionAfterRelabel(-1), 0) << "no selection becomes the first item";
}

TEST(LanguageCaptions, ListItemsFollowTheirEntries)
{
    const LanguageTable english = LanguageTable::BuiltInEnglish();
    const std::vector<std::string> actions = {
        "Add Remind Item", "Add Daily Item", "Add Birthday/Holiday Item", "Show Items",
        "Show Remind Items", "Show Daily Items", "Show Birthday/Holiday Items",
        "Today Holidays", "Show Calendar", "ShutDown PC", "Wallpaper Changer", "Help Topics",
        "About", "Settings", "Exit"};
    // Each entry list fixes both the texts of its control's items and their order, so these
    // vectors must keep that order.
    EXPECT_EQ(ListItemTexts(english, DblClickActionEntries), actions);

    const std::vector<std::string> sounds = {"None", "Alert", "Applause", "Bell", "Bird",
                                             "Drum", "Horn", "Siren", "Browse..."};
    EXPECT_EQ(ListItemTexts(english, SoundChoiceEntries), sounds);

    const std::vector<std::string> pictures = {"Champagne", "Flowers", "Birthday", "Chess",
                                               "Heart", "Gift", "Cat", "Browse..."};
    EXPECT_EQ(ListItemTexts(english, PictureChoiceEntries), pictures);

    const std::vector<std::string> shutdown = {"None", "ShutDown", "Reboot", "LogOFF"};
    EXPECT_EQ(ListItemTexts(english, ShutdownActionEntries), shutdown);
}

TEST(LanguageCaptions, MonthAndWeekdayNamesByNumber)
{
    const LanguageTable english = LanguageTable::BuiltInEnglish();
    struct Case {
        int Number;
        const char* Month;
        const char* Capitals;
        const char* Weekday;
    };
    // Months run from 1 to 12 and weekdays from 1 to 7, starting with Sunday. Numbers outside
    // those ranges give empty strings, so 8 has a month but no weekday.
    const Case cases[] = {
        {0, "", "", ""},
        {1, "January", "JANUARY", "Su"},
        {7, "July", "JULY", "Sa"},
        {8, "August", "AUGUST", ""},
        {12, "December", "DECEMBER", ""},
        {13, "", "", ""},
        {-1, "", "", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MonthName(english, c.Number), c.Month) << c.Number;
        EXPECT_EQ(MonthNameCapitals(english, c.Number), c.Capitals) << c.Number;
        EXPECT_EQ(WeekdayAbbreviation(english, c.Number), c.Weekday) << c.Number;
    }
}

} // namespace
