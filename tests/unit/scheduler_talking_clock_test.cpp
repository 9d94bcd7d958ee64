/*
 * Checks SayTime, which decides whether an hour is announced and returns that hour's voice file
 * path, and checks the voice path builders. Each case renders the 24 hours as one string so the
 * whole announcement pattern is compared at once.
 */
#include "scheduler/talking_clock.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct TalkCase {
    bool Talk, AtTime;
    int From, To;
    std::string SpokenHours; // one letter per hour 0..23: 'x' spoken, '.' silent
};

TEST(SchedulerTalkingClock, WhichHoursAreAnnounced)
{
    // From 8 to 22, both ends are spoken. With talking on but not tied to times, every hour is
    // spoken. A range whose start is later than its end speaks nothing.
    const TalkCase cases[] = {
        {true, true, 8, 22, "........xxxxxxxxxxxxxxx."},
        {true, false, 8, 22, "xxxxxxxxxxxxxxxxxxxxxxxx"},
        {false, false, 8, 22, "........................"},
        {true, true, 22, 6, "........................"}, // no hour: the range does not wrap
        {true, true, 12, 12, "............x..........."},
    };
    for (const TalkCase& c : cases) {
        AppSettings settings;
        settings.Talk = c.Talk;
        settings.TalkAtTime = c.AtTime;
        settings.TalkFrom = c.From;
        settings.TalkTo = c.To;
        std::string spoken;
        for (int hour = 0; hour < 24; ++hour) {
            // Every file counts as existing here, so only the settings decide.
            const auto path = SayTime(settings, hour, "/prog/", [](const std::string&) { return true; });
            spoken += path ? 'x' : '.';
            if (path) {
                EXPECT_EQ(*path, VoicePathForHour("/prog/", hour));
            }
        }
        EXPECT_EQ(spoken, c.SpokenHours) << c.Talk << c.AtTime << " " << c.From << ".." << c.To;
    }
}

TEST(SchedulerTalkingClock, VoiceFilesAndMissingRecordings)
{
    EXPECT_EQ(VoicePathForHour("/prog/", 0), "/prog/voice/00.wav");
    EXPECT_EQ(VoicePathForHour("/prog/", 19), "/prog/voice/19.wav");
    EXPECT_EQ(WelcomeVoicePath("/prog/"), "/prog/voice/welcome.wav");

    AppSettings settings;
    settings.Talk = true;
    // Only the 09 file exists, so hour 9 is spoken and hour 10 yields no path.
    const auto onlyNine = [](const std::string& p) { return p == "/prog/voice/09.wav"; };
    EXPECT_TRUE(SayTime(settings, 9, "/prog/", onlyNine).has_value());
    EXPECT_FALSE(SayTime(settings, 10, "/prog/", onlyNine).has_value()) << "silence, no error";
}

} // namespace
