#pragma once

#include "settings/language_table.h"

#include <string>

// A language table whose entry N reads "eN", so a test sees which entry a
// control took.
inline LanguageTable Numbered()
{
    LanguageTable table;
    for (int i = 0; i < LanguageEntryCount; ++i)
        table.SetEntry(i, "e" + std::to_string(i));
    return table;
}
