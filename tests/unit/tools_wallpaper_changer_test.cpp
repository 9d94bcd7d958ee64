/*
 * Tests the wallpaper changer's plain helpers: picking the next picture index, turning the chosen
 * interval into milliseconds and mapping the minute and second combo box items to stored values.
 * Other tests cover the timing stored on Ok, the style read from its stored number, JPEG name
 * detection and appending chosen files to the list.
 */
#include "tools/wallpaper_changer.h"

#include <gtest/gtest.h>

TEST(WallpaperChanger, NextIndexAdvancesAndStartsOver)
{
    struct Case {
        int Last, Count, Next;
    } const cases[] = {
        {-1, 3, 0}, // never changed: the first entry
        {0, 3, 1},  {1, 3, 2},
        {2, 3, 0},  // after the last: the first again
        {7, 3, 0},  // the list shrank below the index
        {-1, 0, 0}, {4, 0, 0}, // an empty list
        {0, 1, 0},
        {-9, 2, 0}, // a damaged stored index
    };
    // Any Last outside 0 to Count - 2 starts over at 0, so a stale, damaged or never-set index can
    // never point past the list.
    for (const Case& c : cases)
        EXPECT_EQ(NextWallpaperIndex(c.Last, c.Count), c.Next) << c.Last << " of " << c.Count;
}

TEST(WallpaperChanger, IntervalInMilliseconds)
{
    EXPECT_EQ(WallpaperIntervalMs(0, 0, 5), 5000);
    EXPECT_EQ(WallpaperIntervalMs(0, 1, 0), 60000);
    // (10·3600 + 55·60 + 55)·1000 = (36000 + 3300 + 55)·1000 = 39355000.
    EXPECT_EQ(WallpaperIntervalMs(10, 55, 55), 39355000);
    EXPECT_EQ(WallpaperIntervalMs(0, 0, 0), 0);
}

TEST(WallpaperChanger, TimeBoxesMapToStoredValues)
{
    // Only the number of hour items is checked.
    ASSERT_EQ(WallpaperHourItems().size(), 11u);
    const std::vector<std::string> minutes = WallpaperMinuteItems();
    ASSERT_EQ(minutes.size(), 20u);
    // Item 10 shows 10, and items 11 to 19 go up in fives to 55.
    EXPECT_EQ(minutes[10], "10");
    EXPECT_EQ(minutes[11], "15");
    EXPECT_EQ(minutes[19], "55");
    const std::vector<std::string> seconds = WallpaperSecondItems();
    ASSERT_EQ(seconds.size(), 12u);
    EXPECT_EQ(seconds[1], "05");
    EXPECT_EQ(seconds[11], "55");

    // Every item stands for the value it shows, and back.
    for (int item = 0; item < 20; ++item) {
        // Comparing through stoi and to_string lets a zero-padded label such as 05 match the value
        // 5.
        EXPECT_EQ(std::to_string(MinuteValueForItem(item)), std::to_string(std::stoi(minutes[size_t(item)])));
        EXPECT_EQ(MinuteItemForValue(MinuteValueForItem(item)), item);
    }
    for (int item = 0; item < 12; ++item)
        EXPECT_EQ(SecondItemForValue(SecondValueForItem(item)), item);
    // Values no box offers show the item below them; damaged ones stay in range.
    EXPECT_EQ(MinuteItemForValue(17), 11);
    EXPECT_EQ(MinuteItemForValue(-3), 0);
    EXPECT_EQ(MinuteItemForValue(500), 19);
    // 59 is not offered and maps down to the last item, 55.
    EXPECT_EQ(SecondItemForValue(59), 11);
}

TEST(WallpaperChanger, OkStoresTheShortestIntervalAndNeedsAList)
{
    struct Case {
        WallpaperTiming Chosen;
        bool ListEmpty;
        WallpaperTiming Stored;
    } const cases[] = {
        {{true, 0, 0, 0}, false, {true, 0, 0, 5}},   // 00:00:00 runs every 5 seconds
        {{false, 0, 0, 0}, false, {false, 0, 0, 0}}, // off: kept as chosen
        {{true, 0, 1, 0}, false, {true, 0, 1, 0}},
        {{true, 1, 0, 0}, true, {false, 1, 0, 0}},   // an empty list switches it off
        {{true, 0, 0, 0}, true, {false, 0, 0, 5}},
    };
    for (const Case& c : cases) {
        // A zero interval is raised to 5 seconds only while On is chosen, and an empty list clears
        // On; the last case shows the raise happens before the list switches the timer off.
        const WallpaperTiming stored = WallpaperOkTiming(c.Chosen, c.ListEmpty);
        EXPECT_EQ(stored.On, c.Stored.On);
        EXPECT_EQ(stored.Hours, c.Stored.Hours);
        EXPECT_EQ(stored.Minutes, c.Stored.Minutes);
        EXPECT_EQ(stored.Seconds, c.Stored.Seconds);
    }
    // The timer runs only when On is set and the interval is not zero.
    EXPECT_TRUE(WallpaperTimerRuns({true, 0, 0, 5}));
    EXPECT_FALSE(WallpaperTimerRuns({true, 0, 0, 0}));
    EXPECT_FALSE(WallpaperTimerRuns({false, 1, 0, 0}));
}

TEST(WallpaperChanger, StyleAndJpegNames)
{
    EXPECT_EQ(StyleFromStored(0), WallpaperStyle::Center);
    EXPECT_EQ(StyleFromStored(1), WallpaperStyle::Tile);
    EXPECT_EQ(StyleFromStored(2), WallpaperStyle::Stretch);
    // Stored values other than 1 and 2 fall back to Center.
    EXPECT_EQ(StyleFromStored(3), WallpaperStyle::Center);
    EXPECT_EQ(StyleFromStored(-1), WallpaperStyle::Center);

    // A name counts as JPEG when it ends in jpg or jpeg in any case, even without a dot, and a
    // later extension such as .bmp decides instead.
    for (const char* name : {"/p/a.jpg", "/p/A.JPG", "/p/b.Jpeg", "/p/c.jpeg", "/p/odd name jpg"})
        EXPECT_TRUE(IsJpegName(name)) << name;
    for (const char* name : {"/p/a.png", "/p/a.bmp", "/p/a.jpg.bmp", "jp", ""})
        EXPECT_FALSE(IsJpegName(name)) << name;
}

TEST(WallpaperChanger, AddedFilesAreTrimmedAndAppendedInOrder)
{
    std::vector<std::string> list = {"/a.jpg", "/a.jpg"};
    // Duplicates are kept, spaces and tabs around each name are trimmed, and new names go after
    // the existing ones.
    AppendWallpapers(list, {"  /b c.bmp ", "/d.jpeg\t", "/a.jpg"});
    EXPECT_EQ(list, (std::vector<std::string>{"/a.jpg", "/a.jpg", "/b c.bmp", "/d.jpeg", "/a.jpg"}));
}
