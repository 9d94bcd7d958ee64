#pragma once

#include <string>

// Ends the computer's session: shuts it down, restarts it or logs the user
// off. Every request reports whether the system took it; a refusal is
// never taken for success.
class PowerControl {
public:
    enum class Request { PowerOff, Reboot, LogOff };

    struct Outcome {
        bool Accepted = false;
        std::string Reason; // why it was refused, for the log; empty when accepted
    };

    virtual ~PowerControl() = default;
    virtual Outcome Ask(Request request) = 0;
};
