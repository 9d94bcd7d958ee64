#pragma once

#include "settings/language_table.h"

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// How entries of the language table become the texts of controls.

// Group box captions are framed: one space before the entry and one after.
std::string FramedCaption(std::string_view text);

// The Settings window's Styles group right after start-up: entry 81 framed, or
// entry 82 framed when the desktop offers no styled look (the scheme controls
// are then disabled). A later change of language sets entry 157 there instead.
std::string StylesGroupStartupCaption(const LanguageTable& table, bool classicLook);

// Drop-down lists whose items are entries, in item order.
inline constexpr std::array<int, 9> SoundChoiceEntries = {48, 49, 50, 51, 52, 53, 54, 55, 65};
inline constexpr std::array<int, 8> PictureChoiceEntries = {59, 60, 56, 61, 62, 63, 64, 65};
inline constexpr std::array<int, 2> BirthdayHolidayEntries = {56, 57};
inline constexpr std::array<int, 15> DblClickActionEntries = {101, 110, 112, 86, 118, 126, 127, 92,
                                                              93,  94,  95,  97, 98,  99,  100};
inline constexpr std::array<int, 4> ShutdownActionEntries = {48, 201, 202, 203};
inline constexpr std::array<int, 3> WallpaperStyleEntries = {229, 230, 231};

// The items of such a list in the table's language.
std::vector<std::string> ListItemTexts(const LanguageTable& table, std::span<const int> entries);

// A list whose items are replaced keeps its selected index, so the same
// choice stays selected in the new language; a list without a selection
// selects its first item.
int SelectionAfterRelabel(int selectedBefore);

// Names by number; empty outside the range.
const std::string& MonthName(const LanguageTable& table, int month);         // 1..12, inside texts
const std::string& MonthNameCapitals(const LanguageTable& table, int month); // 1..12, calendar titles
const std::string& WeekdayAbbreviation(const LanguageTable& table, int dayOfWeek); // 1 = Sunday .. 7
