#pragma once

#include "Platform/Runtime/Color.h"

namespace ColoringBook::Palette {

/// A color in CIELAB, where distance is close to what the eye sees.
struct Lab {
    double L = 0, a = 0, b = 0;

    bool operator==(const Lab&) const = default;
};

/// From sRGB, with the D65 white point, to four decimals.
Lab ToLab(Platform::Color color);
/// The CIE's color difference of the year 2000, with all weights 1. About 1 is just noticeable.
double CIEDE2000(const Lab& first, const Lab& second);
/// The CIE's color difference of the year 2000 between two sRGB colors.
double ColorDifference(Platform::Color first, Platform::Color second);

} // namespace ColoringBook::Palette
