#include "platform/minute_timer.h"

#include <QSocketNotifier>
#include <QTimer>

#include <cerrno>
#include <cstdint>
#include <ctime>

#include <sys/timerfd.h>
#include <unistd.h>

namespace {

constexpr int MinuteMs = 60'000;
// A few milliseconds past the minute, so the clock reads the new minute.
constexpr int PastTheMinuteMs = 5;
// A wake-up this close before the minute is early, not for the old minute.
constexpr int EarlyMs = 500;

int MsIntoMinute()
{
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    return int((std::int64_t(now.tv_sec) % 60) * 1000 + now.tv_nsec / 1'000'000);
}

} // namespace

MinuteTimer::MinuteTimer(QObject* parent)
    : QObject(parent)
    , minute_(new QTimer(this))
{
    minute_->setSingleShot(true);
    minute_->setTimerType(Qt::PreciseTimer);
    connect(minute_, &QTimer::timeout, this, &MinuteTimer::MinuteReached);

    clockWatch_ = ::timerfd_create(CLOCK_REALTIME, TFD_NONBLOCK | TFD_CLOEXEC);
    if (clockWatch_ >= 0) {
        clockNotifier_ = new QSocketNotifier(clockWatch_, QSocketNotifier::Read, this);
        clockNotifier_->setEnabled(false);
        connect(clockNotifier_, &QSocketNotifier::activated, this, &MinuteTimer::ClockChanged);
    }
}

MinuteTimer::~MinuteTimer()
{
    if (clockWatch_ >= 0)
        ::close(clockWatch_);
}

int MinuteTimer::MsUntilNextMinute(int msIntoMinute)
{
    const int left = MinuteMs - msIntoMinute % MinuteMs;
    return left + PastTheMinuteMs;
}

void MinuteTimer::start()
{
    active_ = true;
    ArmMinute();
    ArmClockWatch();
}

void MinuteTimer::stop()
{
    active_ = false;
    minute_->stop();
    if (clockNotifier_)
        clockNotifier_->setEnabled(false);
}

void MinuteTimer::ArmMinute()
{
    minute_->start(MsUntilNextMinute(MsIntoMinute()));
}

void MinuteTimer::ArmClockWatch()
{
    if (clockWatch_ < 0)
        return;
    // Armed a year ahead: it never expires, it only tells of clock changes.
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    itimerspec when{};
    when.it_value.tv_sec = now.tv_sec + 365 * 24 * 3600;
    if (::timerfd_settime(clockWatch_, TFD_TIMER_ABSTIME | TFD_TIMER_CANCEL_ON_SET, &when, nullptr) == 0)
        clockNotifier_->setEnabled(true);
}

void MinuteTimer::MinuteReached()
{
    if (!active_)
        return;
    const int into = MsIntoMinute();
    if (into >= MinuteMs - EarlyMs) {
        // Woken just before the minute: wait out the rest.
        minute_->start(MinuteMs - into + PastTheMinuteMs);
        return;
    }
    ArmMinute();
    emit timeout();
}

void MinuteTimer::ClockChanged()
{
    std::uint64_t expirations = 0;
    // ECANCELED is the news: the clock was set (or the computer resumed).
    while (::read(clockWatch_, &expirations, sizeof expirations) > 0) {
    }
    if (!active_)
        return;
    ArmClockWatch();
    ArmMinute();
    emit timeout();
}
