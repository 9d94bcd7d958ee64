/*
 * Checks the two lookups behind choosing a language: from a numeric identifier to a language file
 * name, and from a locale's language, territory and script to such an identifier. Unknown
 * identifiers fall back to English, while unknown locales give 0. ParseLocaleName splits
 * environment forms such as de_DE.UTF-8@euro and tag forms such as sr-Latn-RS into those three
 * parts. The last test chains all three steps, as a first start does.
 */
#include "settings/language_ids.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(LanguageNameForId, EveryIdentifierOfTheTable)
{
    struct Case {
        int Id;
        const char* Name;
    };
    // Every identifier the table names is checked against its file name, including the gaps
    // between them left out.
    const Case cases[] = {
        {1025, "Arabic"},       {1026, "Bulgarian"},    {1027, "Catalan"},
        {1028, "TradChinese"},  {1029, "Czech"},        {1030, "Danish"},
        {1031, "German"},       {1032, "Greek"},        {1033, "English"},
        {1034, "Spanish"},      {1035, "Finnish"},      {1036, "French"},
        {1037, "Hebrew"},       {1038, "Hungarian"},    {1039, "Icelandic"},
        {1040, "Italian"},      {1041, "Japanese"},     {1042, "Korean"},
        {1043, "Dutch"},        {1044, "Norwegian"},    {1045, "Polish"},
        {1046, "PortugueseBR"}, {1048, "Romanian"},     {1049, "Russian"},
        {1050, "Croatian"},     {1051, "Slovak"},       {1052, "Albanian"},
        {1053, "Swedish"},      {1054, "Thai"},         {1055, "Turkish"},
        {1057, "Indonesian"},   {1058, "Ukrainian"},    {1059, "Belarusian"},
        {1060, "Slovenian"},    {1061, "Estonian"},     {1062, "Latvian"},
        {1063, "Lithuanian"},   {1065, "Farsi"},        {1071, "Macedonian"},
        {1086, "Malaysian"},    {1104, "Mongolian"},    {2052, "SimpChinese"},
        {2070, "Portuguese"},   {2074, "SerbianLatin"}, {3098, "Serbian"},
        {4103, "Luxembourgish"}, {33280, "Breton"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LanguageNameForId(c.Id), c.Name) << c.Id;
}

TEST(LanguageNameForId, IdentifiersOutsideTheTableGiveEnglish)
{
    // 1047 and 1056 lie inside the table's range but are not in it; 1150 is
    // Breton's real identifier, which the table does not use.
    for (const int id : {1047, 1056, 1150, 0, -1, 1024, 1064, 3082, 33281, 65535})
        EXPECT_EQ(LanguageNameForId(id), "English") << id;
}

TEST(LanguageIdForLocale, LanguagesAndTheirVariants)
{
    struct Case {
        const char* Language;
        const char* Territory;
        const char* Script;
        int Id;
    };
    // The language code matches in any case, and most languages ignore the territory. Portuguese
    // gives 1046 for BR or no territory and 2070 for any other. For Chinese a script wins over the
    // territory; without one, TW, HK and MO give 1028. Serbian switches to 2074 only on a Latin
    // script, in any case. Both he and iw reach Hebrew, and nb, nn and no all reach Norwegian. C,
    // POSIX, empty and unlisted codes give 0.
    const Case cases[] = {
        {"de", "DE", "", 1031},     {"de", "AT", "", 1031},      {"de", "LU", "", 1031},
        {"en", "US", "", 1033},     {"en", "GB", "", 1033},      {"fr", "CA", "", 1036},
        {"es", "MX", "", 1034},     {"nl", "BE", "", 1043},      {"DE", "de", "", 1031},
        {"pt", "BR", "", 1046},     {"pt", "", "", 1046},        {"pt", "PT", "", 2070},
        {"pt", "AO", "", 2070},
        {"zh", "CN", "", 2052},     {"zh", "SG", "", 2052},      {"zh", "", "", 2052},
        {"zh", "TW", "", 1028},     {"zh", "HK", "", 1028},      {"zh", "MO", "", 1028},
        {"zh", "CN", "Hant", 1028}, {"zh", "TW", "Hans", 2052},
        {"sr", "RS", "", 3098},     {"sr", "RS", "Cyrl", 3098},  {"sr", "RS", "Latn", 2074},
        {"sr", "ME", "latn", 2074},
        {"nb", "NO", "", 1044},     {"nn", "NO", "", 1044},      {"no", "", "", 1044},
        {"he", "IL", "", 1037},     {"iw", "IL", "", 1037},      {"id", "ID", "", 1057},
        {"ms", "MY", "", 1086},     {"fa", "IR", "", 1065},      {"mn", "MN", "", 1104},
        {"lb", "LU", "", 4103},     {"br", "FR", "", 33280},     {"mk", "MK", "", 1071},
        {"C", "", "", 0},           {"POSIX", "", "", 0},        {"", "", "", 0},
        {"xx", "YY", "", 0},        {"vi", "VN", "", 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LanguageIdForLocale(c.Language, c.Territory, c.Script), c.Id)
            << c.Language << "_" << c.Territory << " " << c.Script;
}

TEST(LanguageIdForLocale, EveryNamedLanguageIsReachableFromALocale)
{
    // Breton's identifier is none of Windows' own, so a locale is its only way in.
    const char* codes[] = {"ar", "bg", "ca", "cs", "da", "de", "el", "en", "es", "fi", "fr",
                           "he", "hu", "is", "it", "ja", "ko", "nl", "nb", "pl", "ro", "ru",
                           "hr", "sk", "sq", "sv", "th", "tr", "id", "uk", "be", "sl", "et",
                           "lv", "lt", "fa", "mk", "ms", "mn", "lb", "br", "zh", "pt", "sr"};
    for (const char* code : codes) {
        // Called with the language code alone, so the territory and script take their default
        // values.
        const int id = LanguageIdForLocale(code);
        EXPECT_NE(id, 0) << code;
        // English is also the fallback name, so any other code coming back as English would mean
        // its identifier has no entry in the name table.
        if (std::string(code) != "en") {
            EXPECT_NE(LanguageNameForId(id), "English") << code;
        }
    }
}

TEST(ParseLocaleName, EnvironmentAndTagForms)
{
    struct Case {
        const char* Name;
        LocaleParts Parts;
    };
    // The encoding after a dot and any modifier after @ are dropped, except latin and cyrillic,
    // which become the scripts Latn and Cyrl. A four-letter middle part is taken as a script with
    // either separator. Numeric territories such as 419 are kept. C and POSIX, with or without an
    // encoding, give empty parts.
    const Case cases[] = {
        {"de_DE.UTF-8", {"de", "DE", ""}},
        {"de_DE@euro", {"de", "DE", ""}},
        {"pt_BR", {"pt", "BR", ""}},
        {"sr_RS@latin", {"sr", "RS", "Latn"}},
        {"sr_RS.UTF-8@latin", {"sr", "RS", "Latn"}},
        {"sr_RS@cyrillic", {"sr", "RS", "Cyrl"}},
        {"zh_TW.Big5", {"zh", "TW", ""}},
        {"sr-Latn-RS", {"sr", "RS", "Latn"}},
        {"zh_Hant_HK", {"zh", "HK", "Hant"}},
        {"es_419", {"es", "419", ""}},
        {"fr", {"fr", "", ""}},
        {"C", {"", "", ""}},
        {"C.UTF-8", {"", "", ""}},
        {"POSIX", {"", "", ""}},
        {"", {"", "", ""}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ParseLocaleName(c.Name), c.Parts) << c.Name;
}

TEST(ParseLocaleName, FirstStartLanguageFromTheEnvironment)
{
    // An unmatched locale gives identifier 0, which the name lookup turns into English, as C.UTF-8
    // shows.
    const auto nameFor = [](const char* locale) {
        const LocaleParts p = ParseLocaleName(locale);
        return LanguageNameForId(LanguageIdForLocale(p.Language, p.Territory, p.Script));
    };
    EXPECT_EQ(nameFor("de_DE.UTF-8"), "German");
    EXPECT_EQ(nameFor("sr_RS@latin"), "SerbianLatin");
    EXPECT_EQ(nameFor("sr_RS.UTF-8"), "Serbian");
    EXPECT_EQ(nameFor("pt_PT.UTF-8"), "Portuguese");
    EXPECT_EQ(nameFor("zh_TW.UTF-8"), "TradChinese");
    EXPECT_EQ(nameFor("br_FR.UTF-8"), "Breton");
    EXPECT_EQ(nameFor("C.UTF-8"), "English");
}

} // namespace
