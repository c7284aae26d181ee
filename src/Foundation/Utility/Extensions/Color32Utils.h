#pragma once

#include "Platform/Runtime/Color.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace Utility::Extensions {

/// Colors as text and as integers, and their lighter and paler forms, which keep the alpha.
struct Color32Utils {
    using Color32 = Platform::Color32;
    using ValueFunction = std::function<float(float value)>;

    /// Truncates, unlike every other conversion to bytes: 0.5 gives 127.
    static Color32 SetAlpha(Color32 color, float alpha);

    /// Multiplies the saturation.
    static Color32 Desaturate(Color32 color, float saturation);
    static Color32 Desaturate(Color32 color, const ValueFunction& valueFunction, float saturation);
    /// A light of 1 changes nothing, and 2 goes halfway to the full value.
    static Color32 Lighten(Color32 color, float light);
    static Color32 LightenToWhite(Color32 color, float intensity);
    static Color32 CreateRandom(bool randomizeAlpha);

    /// "#rrggbb". A float color is rounded to bytes first.
    static std::string ToHexString(Color32 color);
    /// An opaque color from the six digits, of either case, after the first character.
    /// Throws std::invalid_argument if they are not there.
    static Color32 FromHexString(std::string_view text);

    static std::array<std::uint8_t, 4> Color32ToByteArray(Color32 color) {
        return {color.r, color.g, color.b, color.a};
    }
    /// 0xRRGGBBAA.
    static std::uint32_t ToUnsignedInt(Color32 color);
    static Color32 FromUnsignedInt(std::uint32_t value);
};

} // namespace Utility::Extensions
