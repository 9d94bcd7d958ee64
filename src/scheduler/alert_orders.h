#pragma once

#include "store/records.h"

#include <variant>

// What an alert window is to show: the item it is about and how. The windows
// build their texts from these with the functions of alert_texts.h.

// A one-time reminder. WithDate is false when the passed-items window shows
// it again: the caption then carries only the time.
struct RemindAlertOrder {
    Remind Item;
    bool WithDate = true;

    bool operator==(const RemindAlertOrder&) const = default;
};

// A weekly item.
struct EverydayAlertOrder {
    Everyday Item;

    bool operator==(const EverydayAlertOrder&) const = default;
};

// A birthday or holiday, on the day itself or on the day before. CurrentYear
// is the year of the check, from which the age is counted.
struct BirthdayAlertOrder {
    Birthday Item;
    bool DayBefore = false;
    int CurrentYear = 0;

    bool operator==(const BirthdayAlertOrder&) const = default;
};

using AlertOrder = std::variant<RemindAlertOrder, EverydayAlertOrder, BirthdayAlertOrder>;
