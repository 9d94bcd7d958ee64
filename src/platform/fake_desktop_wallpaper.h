#pragma once

#include "platform/desktop_wallpaper.h"

#include <mutex>
#include <utility>
#include <vector>

// Records what would have been set; answers with Answer. With Hold set, a
// call waits until the test unlocks that mutex, as a slow desktop would.
class FakeDesktopWallpaper final : public DesktopWallpaper {
public:
    std::vector<std::pair<QString, int>> Calls;
    Result Answer{true, {}, {}};
    std::mutex* Hold = nullptr;

    Result Set(const QString& picture, int style) override
    {
        if (Hold) {
            Hold->lock();
            Hold->unlock();
        }
        Calls.emplace_back(picture, style);
        return Answer;
    }
};
