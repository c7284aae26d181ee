#pragma once

#include "Platform/Runtime/Math.h"

namespace Utility::Extensions {

struct NumericUtilities {
    static constexpr float Sqrt3 = 1.7320508f;

    /// The smallest power of two that is at least the value, and at least 1. Throws std::overflow_error above 2^30.
    static int CeilToPOT(int value);
    static Platform::Vec2i CeilToPOT(Platform::Vec2i size) { return {CeilToPOT(size.x), CeilToPOT(size.y)}; }
    /// The smallest rectangle of at least this area whose sides are powers of two: a square, or two side by side.
    static Platform::Vec2i CeilToPOTRect(int area);
};

} // namespace Utility::Extensions
