/*
 * Helpers for the wallpaper changer that keep no state of their own. They convert stored style
 * numbers, pick the next list index, compute the interval in milliseconds, build the time combo
 * items and map item indices to values and back, normalize the timing on Ok, and append trimmed
 * paths.
 */
#include "tools/wallpaper_changer.h"

#include "store/text_lines.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

WallpaperStyle StyleFromStored(int stored)
{
    // 1 gives Tile and 2 gives Stretch; any other number, such as -1 or 7, gives Center.
    switch (stored) {
    case 1:
        return WallpaperStyle::Tile;
    case 2:
        return WallpaperStyle::Stretch;
    default:
        return WallpaperStyle::Center;
    }
}

int NextWallpaperIndex(int lastIndex, int count)
{
    // Wraps around: (2, 3) gives 0 and (-1, 3) gives 0. A count of 0 also gives 0.
    const int next = lastIndex < 0 ? 0 : lastIndex + 1;
    return next > count - 1 ? 0 : next;
}

long long WallpaperIntervalMs(int hours, int minutes, int seconds)
{
    // Computed in long long so that large hours do not overflow int; 1 h 30 min 5 s gives 5405000.
    return (static_cast<long long>(hours) * 3600 + static_cast<long long>(minutes) * 60 + seconds) * 1000;
}

namespace {
std::string TwoDigits(int value)
{
    char text[8];
    std::snprintf(text, sizeof text, "%02d", value);
    return text;
}
} // namespace

std::vector<std::string> WallpaperHourItems()
{
    std::vector<std::string> items;
    // Eleven items, 00 to 10, where each index equals its number of hours.
    for (int h = 0; h <= 10; ++h)
        items.push_back(TwoDigits(h));
    return items;
}

std::vector<std::string> WallpaperMinuteItems()
{
    std::vector<std::string> items;
    // Twenty items: 00 to 10 in steps of one, then 15 to 55 in steps of five.
    for (int item = 0; item < 20; ++item)
        items.push_back(TwoDigits(MinuteValueForItem(item)));
    return items;
}

std::vector<std::string> WallpaperSecondItems()
{
    std::vector<std::string> items;
    for (int s = 0; s < 60; s += 5)
        items.push_back(TwoDigits(s));
    return items;
}

int MinuteItemForValue(int minutes)
{
    minutes = std::clamp(minutes, 0, 55);
    // For example, 25 gives (25 - 10) / 5 + 10 = 13.
    return minutes <= 10 ? minutes : (minutes - 10) / 5 + 10;
}

int MinuteValueForItem(int item)
{
    item = std::clamp(item, 0, 19);
    // Item 13 gives 3 * 5 + 10 = 25.
    return item <= 10 ? item : (item - 10) * 5 + 10;
}

int SecondItemForValue(int seconds)
{
    // Rounds down: 37 gives item 7.
    return std::clamp(seconds, 0, 55) / 5;
}

int SecondValueForItem(int item)
{
    return std::clamp(item, 0, 11) * 5;
}

WallpaperTiming WallpaperOkTiming(WallpaperTiming chosen, bool listEmpty)
{
    // The 5-second minimum is applied before the empty-list check, so it stays even when On is
    // cleared.
    if (chosen.On && chosen.Hours == 0 && chosen.Minutes == 0 && chosen.Seconds == 0)
        chosen.Seconds = 5;
    if (listEmpty)
        chosen.On = false;
    return chosen;
}

bool WallpaperTimerRuns(const WallpaperTiming& timing)
{
    // The timer runs only when the changer is on and the interval is above 0.
    return timing.On && WallpaperIntervalMs(timing.Hours, timing.Minutes, timing.Seconds) > 0;
}

void AppendWallpapers(std::vector<std::string>& list, const std::vector<std::string>& chosen)
{
    // Each path is trimmed, and duplicates are kept.
    for (const std::string& path : chosen)
        list.emplace_back(TrimControls(path));
}

bool IsJpegName(const std::string& path)
{
    // Compares the lowercased ending, so "Photo.JPG" matches.
    std::string lower = path;
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    auto endsWith = [&](const char* tail) {
        const std::string t(tail);
        return lower.size() >= t.size() && lower.compare(lower.size() - t.size(), t.size(), t) == 0;
    };
    return endsWith("jpg") || endsWith("jpeg");
}
