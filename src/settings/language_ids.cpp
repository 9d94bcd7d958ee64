/*
 * Maps between Windows language identifiers, language file names and POSIX or BCP 47 locale names.
 * ParseLocaleName splits a name into language, territory and script. LanguageIdForLocale turns
 * those into an identifier, with Chinese, Portuguese and Serbian resolved by script or territory
 * and the rest by code. LanguageNameForId gives the file's base name. For "sr_RS@latin" the parts
 * are sr, RS and Latn, giving 2074, "SerbianLatin".
 */
#include "settings/language_ids.h"

#include <algorithm>
#include <array>

namespace {

struct IdName {
    int Id;
    std::string_view Name;
};

// Windows language identifiers with the base names of their language files.
// Breton is 33280 here, not Windows' 1150; LanguageIdForLocale gives the same
// number, so change both or neither.
constexpr std::array<IdName, 47> LanguageNames = {{
    {1025, "Arabic"},       {1026, "Bulgarian"},  {1027, "Catalan"},
    {1028, "TradChinese"},  {1029, "Czech"},      {1030, "Danish"},
    {1031, "German"},       {1032, "Greek"},      {1033, "English"},
    {1034, "Spanish"},      {1035, "Finnish"},    {1036, "French"},
    {1037, "Hebrew"},       {1038, "Hungarian"},  {1039, "Icelandic"},
    {1040, "Italian"},      {1041, "Japanese"},   {1042, "Korean"},
    {1043, "Dutch"},        {1044, "Norwegian"},  {1045, "Polish"},
    {1046, "PortugueseBR"}, {1048, "Romanian"},   {1049, "Russian"},
    {1050, "Croatian"},     {1051, "Slovak"},     {1052, "Albanian"},
    {1053, "Swedish"},      {1054, "Thai"},       {1055, "Turkish"},
    {1057, "Indonesian"},   {1058, "Ukrainian"},  {1059, "Belarusian"},
    {1060, "Slovenian"},    {1061, "Estonian"},   {1062, "Latvian"},
    {1063, "Lithuanian"},   {1065, "Farsi"},      {1071, "Macedonian"},
    {1086, "Malaysian"},    {1104, "Mongolian"},  {2052, "SimpChinese"},
    {2070, "Portuguese"},   {2074, "SerbianLatin"}, {3098, "Serbian"},
    {4103, "Luxembourgish"}, {33280, "Breton"},
}};

struct CodeId {
    std::string_view Code;
    int Id;
};

// Languages without regional variants in the table above. Old codes that
// glibc still accepts (iw, in, no) are listed beside the current ones; both
// Norwegian written forms read the one Norwegian file.
constexpr std::array<CodeId, 45> LanguageIds = {{
    {"ar", 1025}, {"bg", 1026}, {"ca", 1027}, {"cs", 1029}, {"da", 1030},
    {"de", 1031}, {"el", 1032}, {"en", 1033}, {"es", 1034}, {"fi", 1035},
    {"fr", 1036}, {"he", 1037}, {"iw", 1037}, {"hu", 1038}, {"is", 1039},
    {"it", 1040}, {"ja", 1041}, {"ko", 1042}, {"nl", 1043}, {"nb", 1044},
    {"no", 1044}, {"nn", 1044}, {"pl", 1045}, {"ro", 1048}, {"ru", 1049},
    {"hr", 1050}, {"sk", 1051}, {"sq", 1052}, {"sv", 1053}, {"th", 1054},
    {"tr", 1055}, {"id", 1057}, {"in", 1057}, {"uk", 1058}, {"be", 1059},
    {"sl", 1060}, {"et", 1061}, {"lv", 1062}, {"lt", 1063}, {"fa", 1065},
    {"mk", 1071}, {"ms", 1086}, {"mn", 1104}, {"lb", 4103}, {"br", 33280},
}};

// ASCII-only case change that ignores the C locale, so codes compare the same under any locale;
// Upper below works alike.
std::string Lower(std::string_view text)
{
    std::string out(text);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return out;
}

std::string Upper(std::string_view text)
{
    std::string out(text);
    for (char& c : out)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return out;
}

// Both tests hold for empty text; the length checks at the call sites keep that case out.
bool IsAlpha(std::string_view text)
{
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); });
}

bool IsDigits(std::string_view text)
{
    return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Expects lowered parts. A script decides before the territory, so "zh_Hans_HK" is Simplified
// while "zh_HK" is Traditional, and any other or missing territory is Simplified.
int ChineseId(const std::string& territory, const std::string& script)
{
    constexpr int Traditional = 1028, Simplified = 2052;
    if (script == "hant")
        return Traditional;
    if (script == "hans")
        return Simplified;
    return (territory == "tw" || territory == "hk" || territory == "mo") ? Traditional
                                                                         : Simplified;
}

int PortugueseId(const std::string& territory)
{
    // Brazil's form is Portuguese's default; every other country writes the
    // European form.
    return (territory.empty() || territory == "br") ? 1046 : 2070;
}

int SerbianId(const std::string& script)
{
    // Serbian locales are Cyrillic unless they say Latin.
    return script == "latn" ? 2074 : 3098;
}

} // namespace

// Linear search; an identifier not in the table, 0 included, gives "English".
std::string LanguageNameForId(int id)
{
    for (const IdName& entry : LanguageNames)
        if (entry.Id == id)
            return std::string(entry.Name);
    return "English";
}

int LanguageIdForLocale(std::string_view language, std::string_view territory,
                        std::string_view script)
{
    // Every part is compared lowered, so "ZH", "Hant" and "TW" match like "zh", "hant" and "tw".
    const std::string code = Lower(language);
    if (code == "zh")
        return ChineseId(Lower(territory), Lower(script));
    if (code == "pt")
        return PortugueseId(Lower(territory));
    if (code == "sr")
        return SerbianId(Lower(script));
    for (const CodeId& entry : LanguageIds)
        if (entry.Code == code)
            return entry.Id;
    // 0 for a language not in either table, for example an empty code from a "C" locale.
    return 0;
}

LocaleParts ParseLocaleName(std::string_view name)
{
    LocaleParts parts;
    std::string_view modifier;
    // The modifier follows '@', as in "sr_RS@latin". Anything after a dot in it is dropped as
    // well.
    if (const auto at = name.find('@'); at != std::string_view::npos) {
        modifier = name.substr(at + 1);
        name = name.substr(0, at);
    }
    if (const auto dot = modifier.find('.'); dot != std::string_view::npos)
        modifier = modifier.substr(0, dot);
    // "de_DE.UTF-8" becomes "de_DE"; the encoding plays no part.
    if (const auto dot = name.find('.'); dot != std::string_view::npos)
        name = name.substr(0, dot);
    // The C and POSIX locales name no language, so every part stays empty.
    if (name == "C" || name == "POSIX")
        return parts;

    bool first = true;
    while (!name.empty()) {
        // '_' and '-' both separate, so "zh_TW" and "zh-Hant-TW" both parse.
        const auto cut = name.find_first_of("_-");
        const std::string_view piece = name.substr(0, cut);
        name = cut == std::string_view::npos ? std::string_view() : name.substr(cut + 1);
        if (first) {
            parts.Language = Lower(piece);
            first = false;
        } else if (piece.size() == 4 && IsAlpha(piece)) {
            parts.Script = Upper(piece.substr(0, 1)) + Lower(piece.substr(1));
        } else if ((piece.size() == 2 && IsAlpha(piece)) || (piece.size() == 3 && IsDigits(piece))) {
            parts.Territory = Upper(piece);
        }
    }
    // The glibc modifier wins over a script piece, so "sr_Cyrl@latin" ends with Script "Latn".
    if (modifier == "latin")
        parts.Script = "Latn";
    else if (modifier == "cyrillic")
        parts.Script = "Cyrl";
    return parts;
}
