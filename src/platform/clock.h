#pragma once

// The computer's local time as the program reads it: one reading per check,
// so that every rule of one tick sees the same moment.
struct ClockReading {
    int Year = 0;
    int Month = 0;     // 1..12
    int Day = 0;       // 1..31
    int Hour = 0;      // 0..23
    int Minute = 0;    // 0..59
    int Second = 0;    // 0..59
    int DayOfWeek = 0; // 1 = Sunday .. 7 = Saturday
};

class Clock {
public:
    virtual ~Clock() = default;
    virtual ClockReading Now() const = 0;
};

// Reads the system's local time (localtime_r), so a faked time reaches it
// too, in the time zone in force at each reading.
class SystemClock final : public Clock {
public:
    ClockReading Now() const override;
};
