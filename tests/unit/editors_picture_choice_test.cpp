#include "editors/picture_choice.h"

#include <gtest/gtest.h>

namespace {

const std::string Program = "/opt/cw/";

TEST(PictureChoice, StoredPathsOfEachChoice)
{
    EXPECT_EQ(PicturePathForChoice(0, Program, "/x.png"), "/opt/cw/pic/Champagne.jpg");
    EXPECT_EQ(PicturePathForChoice(6, Program, "/x.png"), "/opt/cw/pic/Cat.jpg");
    EXPECT_EQ(PicturePathForChoice(7, Program, "/x.png"), "/x.png");
    EXPECT_EQ(PicturePathForChoice(8, Program, "/x.png"), "");
    EXPECT_EQ(PicturePathForChoice(-1, Program, "/x.png"), "");
}

TEST(PictureChoice, OnlyAnExactShippedPathShowsAsThatPicture)
{
    EXPECT_EQ(PictureChoiceForPath("/opt/cw/pic/Chess.jpg", Program), 3);
    EXPECT_EQ(PictureChoiceForPath("/opt/cw/pic/chess.jpg", Program), PictureChoiceBrowse);
    // The program was moved: its old pictures are files of the user's now.
    EXPECT_EQ(PictureChoiceForPath("/old/cw/pic/Chess.jpg", Program), PictureChoiceBrowse);
    EXPECT_EQ(PictureChoiceForPath("", Program), PictureChoiceBrowse);
}

TEST(PictureChoice, BrowseCancelledFallsBackUnlessAFileIsStoodFor)
{
    struct Case {
        int newIndex;
        bool custom;
        bool picked;
        PictureChoiceState expected;
    };
    const Case cases[] = {
        {7, false, false, {0, false}}, // cancelled, nothing browsed before: Champagne
        {7, true, false, {7, true}},   // cancelled, keeps the file picked before
        {7, false, true, {7, true}},   // picked
        {4, true, false, {4, false}},  // a shipped picture ends the custom choice
    };
    for (const Case& c : cases)
        EXPECT_EQ(PictureChoiceAfterChange(c.newIndex, c.custom, c.picked), c.expected) << c.newIndex << c.custom << c.picked;
}

} // namespace
