#pragma once

#include "tools/shutdown_schedule.h"

#include <functional>

// What the two shutdown windows need from the main window, which owns the
// schedule and carries the actions out.
struct ShutdownHooks {
    ShutdownSchedule* Schedule = nullptr;
    // Carries out an action (ShutdownActions) now; false when the system
    // refused it. The schedule is gone afterwards either way: it was used.
    std::function<bool(int action)> Execute;
    // The tray icon cycles while the countdown shows.
    std::function<void()> StartCycling;
    std::function<void()> StopCycling;
};
