/*
 * Turns the settings' scheme numbers and stored palette indices into the colours dialog windows
 * paint. A fixed scheme's number gives its index triple, and any triple becomes colours. Each part
 * is looked up on its own, and a missing part falls back to that part of Silver.
 */
#include "settings/color_scheme.h"

#include <array>

namespace {

// Silver, Aqua, Black, Navy, Blue; the numbers are palette indices.
constexpr std::array<SchemeIndices, 5> FixedSchemes = {{
    {8, 15, 0},
    {14, 15, 0},
    {0, 8, 11},
    {4, 11, 15},
    {0, 12, 10},
}};

} // namespace

std::optional<SchemeIndices> FixedSchemeIndices(int scheme)
{
    if (scheme < SchemeSilver || scheme > SchemeBlue)
        return std::nullopt;
    // Silver is number 1 and row 0, so Navy (4) reads row 3, {4, 11, 15}.
    return FixedSchemes[scheme - SchemeSilver];
}

SchemeColors ColorsOfIndices(const SchemeIndices& indices)
{
    const SchemeIndices& silver = FixedSchemes[0];
    return {ColorFromIndex(indices.Begin, ColorFromIndex(silver.Begin, {})),
            ColorFromIndex(indices.End, ColorFromIndex(silver.End, {})),
            ColorFromIndex(indices.Font, ColorFromIndex(silver.Font, {}))};
}
