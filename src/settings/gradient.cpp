#include "settings/gradient.h"

#include <climits>
#include <cstdint>

int MulDiv(int number, int numerator, int denominator)
{
    if (denominator == 0)
        return -1;
    std::int64_t product = std::int64_t(number) * numerator;
    std::int64_t divisor = denominator;
    if (divisor < 0) {
        product = -product;
        divisor = -divisor;
    }
    // Integer division truncates towards zero; adding half the divisor in the
    // direction of the sign first rounds halves away from zero.
    const std::int64_t half = divisor / 2;
    const std::int64_t result = (product >= 0 ? product + half : product - half) / divisor;
    if (result > INT_MAX || result < INT_MIN)
        return -1;
    return int(result);
}

namespace {

std::uint8_t Part(int begin, int end, int band)
{
    return std::uint8_t(begin + MulDiv(band, end - begin, GradientBandCount - 1));
}

} // namespace

std::array<GradientBand, GradientBandCount> GradientBands(Rgb begin, Rgb end, int height)
{
    std::array<GradientBand, GradientBandCount> bands;
    int top = 0;
    for (int i = 0; i < GradientBandCount; ++i) {
        // A negative height would make the bands run upwards; nothing is painted then.
        const int bottom = height > 0 ? MulDiv(i + 1, height, GradientBandCount) : 0;
        bands[i] = {top, bottom,
                    {Part(begin.Red, end.Red, i), Part(begin.Green, end.Green, i),
                     Part(begin.Blue, end.Blue, i)}};
        top = bottom;
    }
    return bands;
}
