#pragma once

#include "platform/power_control.h"

#include <vector>

// A power control for tests: it records every request and answers with
// Accept.
class FakePowerControl final : public PowerControl {
public:
    Outcome Ask(Request request) override
    {
        Requests.push_back(request);
        if (Accept)
            return {true, {}};
        return {false, "refused by the test"};
    }

    bool Accept = true;
    std::vector<Request> Requests;
};
