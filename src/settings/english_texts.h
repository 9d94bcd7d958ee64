#pragma once

#include "settings/language_table.h"

#include <array>
#include <string_view>

// The built-in English texts, entry by entry. "data/language/English.cw" holds
// the same texts, one per line; a unit test keeps the two in step.
extern const std::array<std::string_view, LanguageEntryCount> EnglishTexts;
