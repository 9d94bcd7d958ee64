#pragma once

#include <cstdint>
#include <string_view>

// A colour as red, green and blue, 0..255 each.
struct Rgb {
    std::uint8_t Red = 0;
    std::uint8_t Green = 0;
    std::uint8_t Blue = 0;

    bool operator==(const Rgb&) const = default;
};

// The colour settings and every colour list of the Settings window use this
// palette, in this order: black, maroon, green, olive, navy, purple, teal,
// gray, silver, red, lime, yellow, blue, fuchsia, aqua, white.
inline constexpr int PaletteSize = 16;

// The palette colour of index, or fallback for an index outside 0..15
// (negative ones included): the settings file is not range-checked.
Rgb ColorFromIndex(int index, Rgb fallback);

// The English colour name of index ("Black" .. "White"), for the colour lists;
// empty outside 0..15.
std::string_view ColorNameFromIndex(int index);
