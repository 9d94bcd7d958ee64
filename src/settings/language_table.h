#pragma once

#include <array>
#include <string>

// The interface texts: 240 entries addressed by number. Every text the program
// builds at run time is read from here by its entry number.
inline constexpr int LanguageEntryCount = 240;

class LanguageTable {
public:
    // 240 empty entries.
    LanguageTable() = default;

    // The texts the windows are built with; the same as "English.cw".
    static LanguageTable BuiltInEnglish();

    // The text of entry, or an empty text for a number outside 0..239.
    const std::string& Entry(int entry) const;

    // Ignored for a number outside 0..239.
    void SetEntry(int entry, std::string text);

    bool operator==(const LanguageTable&) const = default;

private:
    std::array<std::string, LanguageEntryCount> entries_;
};
