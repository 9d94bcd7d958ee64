#pragma once

#include <string>
#include <vector>

// The wallpaper changer's arithmetic: the list position of the next change,
// the interval, the time boxes of its window and what Ok stores.

// Placement of the picture on the desktop, stored as this number.
enum class WallpaperStyle { Center = 0, Tile = 1, Stretch = 2 };

// A stored style number that is none of the three counts as Center.
WallpaperStyle StyleFromStored(int stored);

// The position the next tick sets: one after the last, back to 0 after the
// end of the list (also when the list shrank below it, or before the first
// change at -1). With an empty list the index still advances to 0.
int NextWallpaperIndex(int lastIndex, int count);

// The interval in milliseconds of hours, minutes and seconds.
long long WallpaperIntervalMs(int hours, int minutes, int seconds);

// The three time boxes: hours "00".."10", minutes "00".."10" then "15".."55",
// seconds "00", "05", .. "55". The item each box shows for a stored value
// and the value an item stands for.
std::vector<std::string> WallpaperHourItems();
std::vector<std::string> WallpaperMinuteItems();
std::vector<std::string> WallpaperSecondItems();
int MinuteItemForValue(int minutes);
int MinuteValueForItem(int item);
int SecondItemForValue(int seconds);
int SecondValueForItem(int item);

// What Ok stores from the window's controls.
struct WallpaperTiming {
    bool On = false;
    int Hours = 0;
    int Minutes = 0;
    int Seconds = 0;
};
// The changer on at 00:00:00 runs every 5 seconds; an empty list switches it off.
WallpaperTiming WallpaperOkTiming(WallpaperTiming chosen, bool listEmpty);

// Whether the timer runs for these settings, and then its interval.
bool WallpaperTimerRuns(const WallpaperTiming& timing);

// Entries added from the file dialog: each trimmed, appended in order.
void AppendWallpapers(std::vector<std::string>& list, const std::vector<std::string>& chosen);

// Whether the file is converted as JPEG: a name ending in "jpg" or "jpeg",
// in any letter case.
bool IsJpegName(const std::string& path);
