#include "scheduler/sound_choice.h"

#include <gtest/gtest.h>

#include <string>

namespace {

const std::string Prog = "/opt/chimewell/";

TEST(SchedulerSoundChoice, PathsOfTheNineChoices)
{
    const std::string expected[] = {"", Prog + "sound/Alert.wav", Prog + "sound/Applause.wav",
                                    Prog + "sound/Bell.wav", Prog + "sound/Bird.wav", Prog + "sound/Drum.wav",
                                    Prog + "sound/Horn.wav", Prog + "sound/Siren.wav", "/home/u/tune.mp3"};
    for (int index = 0; index < SoundChoiceCount; ++index) {
        EXPECT_EQ(SoundPathForChoice(index, Prog, "/home/u/tune.mp3"), expected[index]) << index;
        // Every stored path shows as the choice it came from.
        const SoundChoiceOfPath back = SoundChoiceForPath(expected[index], Prog);
        EXPECT_EQ(back.Index, index);
        EXPECT_EQ(back.DialogFileName.has_value(), index == SoundChoiceBrowse);
    }
    EXPECT_EQ(SoundPathForChoice(-1, Prog, "/x"), "");
    EXPECT_EQ(SoundPathForChoice(9, Prog, "/x"), "");
}

TEST(SchedulerSoundChoice, OnlyAnExactShippedPathIsAShippedChoice)
{
    // The program was moved, or a name differs in case: the user's own file.
    const std::string moved = "/usr/local/chimewell/sound/Alert.wav";
    EXPECT_EQ(SoundChoiceForPath(moved, Prog), (SoundChoiceOfPath{SoundChoiceBrowse, moved}));
    EXPECT_EQ(SoundChoiceForPath(moved, Prog).DialogFileName, moved) << "saved again unchanged";
    EXPECT_EQ(SoundChoiceForPath(Prog + "sound/alert.wav", Prog).Index, SoundChoiceBrowse);
    EXPECT_EQ(SoundChoiceForPath(Prog + "sound/Alert.wav", Prog).Index, 1);
}

TEST(SchedulerSoundChoice, BrowseAndCancel)
{
    // Cancelled with nothing browsed before: back to "None".
    SoundChoiceState s = SoundChoiceAfterChange(SoundChoiceBrowse, false, false);
    EXPECT_EQ(s, (SoundChoiceState{SoundChoiceNone, false}));

    // A file browsed, then "Browse..." again and cancelled: it keeps standing for the file.
    s = SoundChoiceAfterChange(SoundChoiceBrowse, s.CustomSoundChosen, true);
    EXPECT_EQ(s, (SoundChoiceState{SoundChoiceBrowse, true}));
    s = SoundChoiceAfterChange(SoundChoiceBrowse, s.CustomSoundChosen, false);
    EXPECT_EQ(s, (SoundChoiceState{SoundChoiceBrowse, true}));

    // "Bell" forgets the browsed file, so cancelling a new browse returns to "None".
    s = SoundChoiceAfterChange(3, s.CustomSoundChosen, false);
    EXPECT_EQ(s, (SoundChoiceState{3, false}));
    s = SoundChoiceAfterChange(SoundChoiceBrowse, s.CustomSoundChosen, false);
    EXPECT_EQ(s, (SoundChoiceState{SoundChoiceNone, false}));
}

TEST(SchedulerSoundChoice, Preview)
{
    EXPECT_FALSE(SoundToPreview(SoundChoiceNone, Prog, "/x.wav").has_value());
    EXPECT_EQ(SoundToPreview(3, Prog, "/x.wav"), Prog + "sound/Bell.wav");
    EXPECT_EQ(SoundToPreview(SoundChoiceBrowse, Prog, "/x.wav"), "/x.wav");
    EXPECT_FALSE(SoundToPreview(SoundChoiceBrowse, Prog, "").has_value()) << "nothing browsed yet";
}

TEST(SchedulerSoundChoice, DisplayNameNeverRemovesMoreThanTheName)
{
    const std::pair<std::string, std::string> cases[] = {
        {Prog + "sound/Alert.wav", "Alert"},
        {"/home/u/My Tune.mp3", "My Tune"},
        {"/home/u/song.flac", "song."},     // four characters, whatever they are
        {"/home/u/.wav", ""},
        {"/home/u/a.b", ""},                // shorter than four: nothing left, nothing more
        {"/home/u/", ""},
        {"", ""},
        {"tune.mid", "tune"},               // no folder
        {"/home/u/Песня.wav", "Песня"},
        {"/home/u/Ария", ""},               // four letters of two bytes each
        {"/home/u/Песня", "П"},
        {"/home/u/a\\b.wav", "a\\b"},       // a backslash is part of a Linux name
    };
    for (const auto& [path, name] : cases)
        EXPECT_EQ(SoundDisplayName(path), name) << path;

    EXPECT_EQ(ListRowPreviewSound("/home/u/My Tune.mp3"), "/home/u/My Tune.mp3");
    EXPECT_FALSE(ListRowPreviewSound("").has_value());
    EXPECT_FALSE(ListRowPreviewSound("/home/u/a.b").has_value()) << "its column shows nothing";
}

} // namespace
