#pragma once

// The countdown's seconds. It starts at the second of the minute it opens
// in and runs out one tick after the counter passes 60, so it always ends
// about one second into the next minute, the minute the user entered.
class ShutdownCountdownCounter {
public:
    // second: the second of the present minute, 0..59.
    void Start(int second) { second_ = second; }

    // One tick a second; true when the countdown has run out.
    bool Tick()
    {
        ++second_;
        return RunOut();
    }

    bool RunOut() const { return second_ > 60; }
    // The seconds shown: 60 minus the counter, never below zero.
    int SecondsLeft() const { return second_ >= 60 ? 0 : 60 - second_; }
    int Second() const { return second_; }

private:
    int second_ = 0;
};
