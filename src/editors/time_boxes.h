#pragma once

#include "platform/clock.h"

#include <string>

// The hour and minute boxes of the remind and daily editors: editable lists of
// "00".."23" and of "00", "05", .., "55", each at most two characters.
inline constexpr int TimeBoxMaxLength = 2;
inline constexpr int HourItemCount = 24;
inline constexpr int MinuteItemCount = 12;
inline constexpr int MinuteItemStep = 5;

// The item texts of a box, by item number: "07"; "35" for minute item 7.
std::string HourItemText(int item);
std::string MinuteItemText(int item);

// The boxes on showing: the item of the present hour and of the five minutes
// the present minute falls in are selected, then the texts become the exact
// present hour and minute ("09", "07"), which need not be an item.
struct TimeBoxes {
    int HourItem = 0;
    std::string HoursText;
    int MinuteItem = 0;
    std::string MinutesText;

    bool operator==(const TimeBoxes&) const = default;
};
TimeBoxes TimeBoxesAt(const ClockReading& now);

// The number in a box. Text that is no integer fails with the application's
// standard report, "'<text>' is not a valid integer value", in error.
bool ParseTimeBox(const std::string& text, int& value, std::string& error);
