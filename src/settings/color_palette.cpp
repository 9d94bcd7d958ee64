/*
 * Maps the sixteen palette indexes that the settings store to colours and names, using one fixed
 * table. Any index outside 0..15 gives the caller's fallback colour or an empty name.
 */
#include "settings/color_palette.h"

#include <array>

namespace {

struct PaletteEntry {
    std::string_view Name;
    Rgb Color;
};

// Each entry's position is its index: position 0 is Black and position 15 is White, matching the
// colour defaults.
constexpr std::array<PaletteEntry, PaletteSize> Palette = {{
    {"Black", {0x00, 0x00, 0x00}},
    {"Maroon", {0x80, 0x00, 0x00}},
    {"Green", {0x00, 0x80, 0x00}},
    {"Olive", {0x80, 0x80, 0x00}},
    {"Navy", {0x00, 0x00, 0x80}},
    {"Purple", {0x80, 0x00, 0x80}},
    {"Teal", {0x00, 0x80, 0x80}},
    {"Gray", {0x80, 0x80, 0x80}},
    {"Silver", {0xC0, 0xC0, 0xC0}},
    {"Red", {0xFF, 0x00, 0x00}},
    {"Lime", {0x00, 0xFF, 0x00}},
    {"Yellow", {0xFF, 0xFF, 0x00}},
    {"Blue", {0x00, 0x00, 0xFF}},
    {"Fuchsia", {0xFF, 0x00, 0xFF}},
    {"Aqua", {0x00, 0xFF, 0xFF}},
    {"White", {0xFF, 0xFF, 0xFF}},
}};

bool InPalette(int index)
{
    return index >= 0 && index < PaletteSize;
}

} // namespace

Rgb ColorFromIndex(int index, Rgb fallback)
{
    return InPalette(index) ? Palette[index].Color : fallback;
}

std::string_view ColorNameFromIndex(int index)
{
    return InPalette(index) ? Palette[index].Name : std::string_view();
}
