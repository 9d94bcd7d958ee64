#pragma once

#include "platform/clock.h"

// A clock minute as one number: minutes since 1 January 1970 of the local
// calendar (no time zone). Consecutive minutes differ by exactly 1, across
// midnight and the turn of the year, which is what tells a missed minute or a
// clock set back from an ordinary tick.
using MinuteStamp = long long;

MinuteStamp MinuteStampOf(const ClockReading& reading);
// Any numbers give a stamp: a month or day out of range (a hand-edited file)
// carries over as the calendar would, so such stamps still compare sensibly.
MinuteStamp MinuteStampOf(int year, int month, int day, int hour, int minute);

// The reading of a stamp, with its day of the week; Second is 0.
ClockReading ReadingOfMinute(MinuteStamp stamp);

inline constexpr MinuteStamp MinutesPerDay = 24 * 60;

// The day of a stamp (days since 1 January 1970) and its minute within that day.
long long DayOfStamp(MinuteStamp stamp);
int MinuteOfDay(MinuteStamp stamp);
