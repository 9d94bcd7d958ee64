#pragma once

#include "platform/hot_key_grabber.h"

#include <set>

// Key grabs for tests: identifiers listed in Taken fail as if another
// program held them. With DesktopBinds every key is left to the desktop
// (Pending). Tests emit the signals themselves.
class FakeHotKeyGrabber final : public HotKeyGrabber {
public:
    using HotKeyGrabber::HotKeyGrabber;

    bool Available() const override { return IsAvailable; }
    Result Register(const HotKey& key) override
    {
        ++Registrations;
        if (!IsAvailable)
            return Result::Unavailable;
        if (Taken.count(key.Id))
            return Result::Taken;
        Held.insert(key.Id);
        return DesktopBinds ? Result::Pending : Result::Registered;
    }
    void Unregister(int id) override { Held.erase(id); }

    bool IsAvailable = true;
    bool DesktopBinds = false;
    std::set<int> Taken;
    std::set<int> Held;
    int Registrations = 0;
};
