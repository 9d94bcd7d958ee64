#pragma once

#include <string>
#include <string_view>

// Windows language identifiers name the interface language on a first start:
// the user's locale is turned into one, and the identifier into the base name
// of a language file.

// The language name of a Windows language identifier; "English" for any
// identifier the program has no language for.
std::string LanguageNameForId(int id);

// The Windows language identifier for a locale, given as its language code
// ("de", "pt"; ISO 639, any letter case), territory ("DE", "BR") and script
// ("Latn", "Hant"), the last two possibly empty. Every locale of a language
// the program has a name for gives that language's identifier (de_AT gives
// German, 1031); territory and script only choose between Chinese, Portuguese
// and Serbian variants. 0 for "C", "POSIX" and languages it has no name for.
int LanguageIdForLocale(std::string_view language, std::string_view territory = {},
                        std::string_view script = {});

struct LocaleParts {
    std::string Language;
    std::string Territory;
    std::string Script; // ISO 15924, e.g. "Latn"

    bool operator==(const LocaleParts&) const = default;
};

// Splits a locale name as the environment gives it ("de_DE.UTF-8",
// "sr_RS@latin", "zh_TW.Big5") or in BCP 47 form ("sr-Latn-RS"). The
// modifiers "@latin" and "@cyrillic" give the script; others are dropped.
LocaleParts ParseLocaleName(std::string_view name);
