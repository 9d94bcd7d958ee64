#pragma once

#include <QObject>

class QSocketNotifier;
class QTimer;

// Wakes the program at the start of every wall-clock minute, and at once
// whenever the clock is set or the computer resumes from suspend (the kernel
// cancels a CLOCK_REALTIME timerfd armed with TFD_TIMER_CANCEL_ON_SET then).
// In between the program sleeps: one wake-up a minute.
class MinuteTimer : public QObject {
    Q_OBJECT
public:
    explicit MinuteTimer(QObject* parent = nullptr);
    ~MinuteTimer() override;

    void start();
    void stop();
    bool isActive() const { return active_; }

    // How long from a moment (milliseconds into the current minute) until the
    // next minute starts; a wake-up a hair early waits the rest instead of a
    // whole minute.
    static int MsUntilNextMinute(int msIntoMinute);

signals:
    void timeout();

private:
    void ArmMinute();
    void ArmClockWatch();
    void MinuteReached();
    void ClockChanged();

    QTimer* minute_ = nullptr;
    int clockWatch_ = -1; // timerfd, cancelled when the clock is set
    QSocketNotifier* clockNotifier_ = nullptr;
    bool active_ = false;
};
