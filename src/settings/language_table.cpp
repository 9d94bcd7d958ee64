/*
 * Holds the interface texts in a fixed array of 240 strings. Both reading and writing check the
 * entry number first, so a number outside the array never reaches it.
 */
#include "settings/language_table.h"

#include "settings/english_texts.h"

namespace {

bool IsEntry(int entry)
{
    return entry >= 0 && entry < LanguageEntryCount;
}

} // namespace

LanguageTable LanguageTable::BuiltInEnglish()
{
    LanguageTable table;
    for (int entry = 0; entry < LanguageEntryCount; ++entry)
        table.entries_[entry] = EnglishTexts[entry];
    return table;
}

const std::string& LanguageTable::Entry(int entry) const
{
    // A function-local static gives a reference that stays valid for every bad number.
    static const std::string none;
    return IsEntry(entry) ? entries_[entry] : none;
}

void LanguageTable::SetEntry(int entry, std::string text)
{
    if (IsEntry(entry))
        entries_[entry] = std::move(text);
}
