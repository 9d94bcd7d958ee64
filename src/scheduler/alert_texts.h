#pragma once

#include "scheduler/alert_orders.h"
#include "settings/language_table.h"

#include <optional>
#include <string>

// The texts of the three alert windows, from the item and the language table.
// A month outside 1..12 in a hand-edited file gives an empty month name.

struct RemindAlertText {
    std::string Caption; // "07 March 09:05 " + entry 73, or "09:05 " + entry 73 without the date
    std::string Title;
    std::string Details;

    bool operator==(const RemindAlertText&) const = default;
};
RemindAlertText RemindAlertTexts(const RemindAlertOrder& alert, const LanguageTable& table);

struct EverydayAlertText {
    std::string Caption; // "07:30 " + entry 73
    std::string Title;

    bool operator==(const EverydayAlertText&) const = default;
};
EverydayAlertText EverydayAlertTexts(const EverydayAlertOrder& alert, const LanguageTable& table);

// Where the birthday window's name label stands: under the occasion line, or
// lower, in the middle, when there is no age to show beneath it.
inline constexpr int BirthdayNameTopWithAge = 34;
inline constexpr int BirthdayNameTopWithoutAge = 58;

struct BirthdayAlertText {
    std::string Caption;  // entry 74 on the day, 75 on the day before
    std::string Occasion; // entry 8 (or 9) + " (15 March) " + entry 78 (or 77 for a holiday)
    std::string Name;
    std::string Years;    // "36 " + entry 79; empty for a holiday or an age below 1
    int NameTop = BirthdayNameTopWithAge;
    std::string Picture;  // shown when the file can be loaded

    bool operator==(const BirthdayAlertText&) const = default;
};
BirthdayAlertText BirthdayAlertTexts(const BirthdayAlertOrder& alert, const LanguageTable& table);

// The age in currentYear of someone born in year: none below 1, which is
// always so for a holiday (year 9999).
std::optional<int> BirthdayAge(int year, int currentYear);
