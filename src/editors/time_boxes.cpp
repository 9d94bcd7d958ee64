/*
 * Gives the hour and minute box texts and their starting state from the clock; ParseTimeBox passes
 * on the shared integer parser.
 */
#include "editors/time_boxes.h"

#include "scheduler/two_digits.h"
#include "store/item_file_format.h"

std::string HourItemText(int item)
{
    return TwoDigits(item);
}

std::string MinuteItemText(int item)
{
    // Minute items are five minutes apart: item 7 gives "35".
    return TwoDigits(item * MinuteItemStep);
}

TimeBoxes TimeBoxesAt(const ClockReading& now)
{
    // At 09:37 the selected items are hour 9 and minute 7 (37 / 5), while the texts read "09" and
    // "37".
    return TimeBoxes{now.Hour, TwoDigits(now.Hour), now.Minute / MinuteItemStep, TwoDigits(now.Minute)};
}

bool ParseTimeBox(const std::string& text, int& value, std::string& error)
{
    return ParseDecimalInt(text, value, error);
}
