#include "platform/clock.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

namespace {

// Restores TZ as it was, so other tests read the zone they started with.
class TimeZoneGuard {
public:
    TimeZoneGuard()
    {
        if (const char* tz = std::getenv("TZ"))
            saved_ = tz;
    }
    ~TimeZoneGuard()
    {
        if (saved_)
            setenv("TZ", saved_->c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }

private:
    std::optional<std::string> saved_;
};

int MinuteOfDay(const ClockReading& r)
{
    return r.Hour * 60 + r.Minute;
}

// Reads the clock under zone `tz`, set after the process already read another.
int MinuteOfDayIn(const char* tz)
{
    setenv("TZ", tz, 1);
    return MinuteOfDay(SystemClock().Now());
}

TEST(SystemClock, FollowsATimeZoneChangedWhileRunning)
{
    TimeZoneGuard guard;
    setenv("TZ", "UTC0", 1);
    tzset();
    // Readings can straddle a minute: retry until two readings of UTC agree.
    for (int attempt = 0; attempt < 3; ++attempt) {
        const int utc = MinuteOfDay(SystemClock().Now());
        const int east = MinuteOfDayIn("XST-5:30"); // five and a half hours ahead
        const int utcAgain = MinuteOfDayIn("UTC0");
        if (utc != utcAgain)
            continue;
        EXPECT_EQ((east - utc + 24 * 60) % (24 * 60), 5 * 60 + 30);
        return;
    }
    FAIL() << "the minute kept turning between readings";
}

} // namespace
