#pragma once

#include "platform/desktop_wallpaper.h"

#include <utility>
#include <vector>

// Records what would have been set; answers with Answer.
class FakeDesktopWallpaper final : public DesktopWallpaper {
public:
    std::vector<std::pair<QString, int>> Calls;
    Result Answer{true, {}, {}};

    Result Set(const QString& picture, int style) override
    {
        Calls.emplace_back(picture, style);
        return Answer;
    }
};
