#include "store/item_order.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

namespace {

using ::testing::ElementsAre;

Remind At(int year, int month, int day, int hour, int minute, const char* title = "")
{
    return Remind{year, month, day, hour, minute, "", title, ""};
}

Everyday Daily(int hour, int minute, const char* title)
{
    Everyday item;
    item.Hour = hour;
    item.Minute = minute;
    item.Title = title;
    return item;
}

TEST(ItemOrder, RemindGoesAfterEveryEarlierMoment)
{
    const std::vector<Remind> list{At(2006, 1, 31, 23, 59), At(2006, 3, 7, 9, 5), At(2006, 3, 7, 10, 0)};
    const struct {
        Remind item;
        int position;
    } cases[] = {
        {At(2005, 12, 31, 23, 59), 0}, // earlier than all
        {At(2007, 1, 1, 0, 0), 3},     // later than all
        {At(2006, 2, 1, 0, 0), 1},     // the month outweighs day and time
        {At(2006, 3, 7, 9, 6), 2},     // same day, one minute later
        {At(2006, 3, 7, 9, 4), 1},     // same day, one minute earlier
    };
    for (const auto& c : cases) {
        EXPECT_EQ(InsertPosition(list, c.item), c.position)
            << c.item.Year << "-" << c.item.Month << "-" << c.item.Day << " " << c.item.Hour << ":"
            << c.item.Minute;
    }
}

TEST(ItemOrder, EverydayGoesInFrontOfTheSameTime)
{
    std::vector<Everyday> list{Daily(8, 0, "a"), Daily(8, 30, "b"), Daily(8, 30, "c"), Daily(9, 0, "d")};
    EXPECT_EQ(InsertInOrder(list, Daily(8, 30, "new")), 1);
    std::vector<std::string> titles;
    for (const Everyday& e : list)
        titles.push_back(e.Title);
    EXPECT_THAT(titles, ElementsAre("a", "new", "b", "c", "d"));
}

TEST(ItemOrder, BirthdayGoesBehindTheSameDateAndIgnoresTheYear)
{
    std::vector<Birthday> list{{1970, 2, 13, "", "a"}, {1990, 2, 14, "", "b"}, {1950, 2, 14, "", "c"},
                               {1960, 3, 1, "", "d"}};
    EXPECT_EQ(InsertInOrder(list, Birthday{2000, 2, 14, "", "new"}), 3);
    EXPECT_EQ(list[3].Name, "new");

    // A holiday on 1 January comes before a birthday on 2 January of any year.
    const std::vector<Birthday> january{{1, 1, 2, "", "born in year 1"}};
    EXPECT_EQ(InsertPosition(january, Birthday{Birthday::HolidayYear, 1, 1, "", "New Year"}), 0);
}

TEST(ItemOrder, UnsortedListUsesTheLastEarlierItem)
{
    // As a hand-edited file may leave it: the last item that sorts before the
    // new one decides, not the first one or a binary search.
    const std::vector<Remind> list{At(2008, 1, 1, 0, 0), At(2006, 1, 1, 0, 0), At(2007, 1, 1, 0, 0),
                                   At(2009, 1, 1, 0, 0)};
    EXPECT_EQ(InsertPosition(list, At(2006, 6, 1, 0, 0)), 2);
    EXPECT_EQ(InsertPosition(list, At(2007, 6, 1, 0, 0)), 3);
    EXPECT_EQ(InsertPosition(list, At(2005, 1, 1, 0, 0)), 0);
}

// Lists built by inserting are searched by halves; that must land where the
// full scan does, equal keys included, for each kind's tie rule.
template <class Item>
void ExpectSearchMatchesScan(Item (*make)(int key))
{
    std::vector<Item> list;
    unsigned seed = 7;
    for (int n = 0; n < 60; ++n) {
        seed = seed * 1103515245u + 12345u;
        const Item added = make(static_cast<int>(seed >> 16) % 8); // few keys: many ties
        ASSERT_TRUE(IsInOrder(list));
        for (int key = -1; key <= 8; ++key)
            ASSERT_EQ(InsertPosition(list, make(key), true), InsertPosition(list, make(key), false))
                << "key " << key << " in a list of " << list.size();
        InsertInOrder(list, added, true);
    }
}

TEST(ItemOrder, SearchInAnOrderedListMatchesTheFullScan)
{
    ExpectSearchMatchesScan<Remind>([](int key) { return At(2006, 1 + key / 3, 1, key % 3, 0); });
    ExpectSearchMatchesScan<Everyday>([](int key) { return Daily(key / 3, key % 3, ""); });
    ExpectSearchMatchesScan<Birthday>(
        [](int key) { return Birthday{1990 - key, 1 + key / 3, 1 + key % 3, "", ""}; });
}

TEST(ItemOrder, HandEditedOrderIsNoticed)
{
    EXPECT_TRUE(IsInOrder(std::vector<Remind>{}));
    EXPECT_TRUE(IsInOrder(
        std::vector<Remind>{At(2006, 1, 1, 0, 0), At(2006, 1, 1, 0, 0), At(2006, 1, 1, 0, 1)}));
    EXPECT_FALSE(IsInOrder(std::vector<Remind>{At(2006, 1, 1, 0, 1), At(2006, 1, 1, 0, 0)}));
    // A birthday's year takes no part in the order.
    EXPECT_TRUE(IsInOrder(std::vector<Birthday>{{2000, 1, 1, "", ""}, {1900, 1, 1, "", ""}}));
}

TEST(ItemOrder, EraseAtShiftsTheRestAndRefusesOutsideTheList)
{
    std::vector<Remind> list{At(2006, 1, 1, 0, 0, "a"), At(2006, 1, 2, 0, 0, "b"), At(2006, 1, 3, 0, 0, "c")};
    EXPECT_FALSE(EraseAt(list, -1));
    EXPECT_FALSE(EraseAt(list, 3));
    ASSERT_EQ(list.size(), 3u);

    EXPECT_TRUE(EraseAt(list, 0));
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].Title, "b");
    EXPECT_EQ(list[1].Title, "c");
}

} // namespace
