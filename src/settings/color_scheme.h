#pragma once

#include "settings/color_palette.h"

#include <optional>

// The three colours every dialog window shares: the gradient's top and bottom
// and the text of its labels.
struct SchemeColors {
    Rgb Begin;
    Rgb End;
    Rgb Font;

    bool operator==(const SchemeColors&) const = default;
};

// The same three as palette indices, as the settings keep them.
struct SchemeIndices {
    int Begin = 0;
    int End = 0;
    int Font = 0;

    bool operator==(const SchemeIndices&) const = default;
};

// ColorScheme numbers; Changed is whatever the user picked by hand.
inline constexpr int SchemeSilver = 1;
inline constexpr int SchemeAqua = 2;
inline constexpr int SchemeBlack = 3;
inline constexpr int SchemeNavy = 4;
inline constexpr int SchemeBlue = 5;
inline constexpr int SchemeChanged = 6;

// The colour indices of one of the five fixed schemes; none for Changed or
// any other number.
std::optional<SchemeIndices> FixedSchemeIndices(int scheme);

// The colours of three stored indices. An index outside the palette (the
// settings file is not range-checked) takes that colour of the default
// scheme, Silver, so a damaged file still gives readable windows.
SchemeColors ColorsOfIndices(const SchemeIndices& indices);
