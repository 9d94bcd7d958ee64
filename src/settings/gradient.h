#pragma once

#include "settings/color_palette.h"

#include <array>

// The windows' background: a vertical gradient of 256 horizontal bands from
// the begin colour at the top to the end colour at the bottom. Windows paint
// exactly these bands; nothing else decides their rows or colours.
inline constexpr int GradientBandCount = 256;

struct GradientBand {
    int Top = 0;    // first row, from the top of the client area
    int Bottom = 0; // one past the last row; equal to Top for an empty band
    Rgb Color;

    bool operator==(const GradientBand&) const = default;
};

// number * numerator / denominator, computed in 64 bits and rounded to the
// nearest integer, halves away from zero. -1 when the denominator is 0 or the
// result does not fit in an int, as the classic desktop routine does.
int MulDiv(int number, int numerator, int denominator);

// Band i ends at MulDiv(i + 1, height, 256) and starts where band i - 1
// ended; each colour part is begin + MulDiv(i, end - begin, 255). A client
// area lower than 256 rows leaves some bands empty; a height of 0 or less
// leaves them all empty.
std::array<GradientBand, GradientBandCount> GradientBands(Rgb begin, Rgb end, int height);
