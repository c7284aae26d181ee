#include "Foundation/Utility/Extensions/Color32Utils.h"

#include "Foundation/Utility/Random/RandomSource.h"
#include "Platform/Runtime/Math.h"

#include <fmt/format.h>

#include <charconv>
#include <stdexcept>

namespace Utility::Extensions {

using Platform::Color;
using Platform::Color32;

Color32 Color32Utils::SetAlpha(Color32 color, float alpha) {
    color.a = std::uint8_t(Platform::Clamp01(alpha) * 255);
    return color;
}

Color32 Color32Utils::Desaturate(Color32 color, float saturation) {
    return Desaturate(color, std::identity(), saturation);
}

Color32 Color32Utils::Desaturate(Color32 color, const ValueFunction& valueFunction, float saturation) {
    const Color source = color;
    const Color::Hsv hsv = source.ToHsv();
    return Color::FromHsv(hsv.hue, hsv.saturation * saturation, valueFunction(hsv.value)).WithAlpha(source.a);
}

Color32 Color32Utils::Lighten(Color32 color, float light) {
    return Desaturate(color, [light](float value) { return 1 - 1 / light + value / light; }, 1);
}

Color32 Color32Utils::LightenToWhite(Color32 color, float intensity) {
    const Color source = color;
    return Platform::Lerp(source, Color::White().WithAlpha(source.a), intensity);
}

Color32 Color32Utils::CreateRandom(bool randomizeAlpha) {
    Random::RandomSource source;
    const auto channel = [&source] { return float(source.NextDouble()); };
    return Color{channel(), channel(), channel(), randomizeAlpha ? channel() : 1};
}

std::string Color32Utils::ToHexString(Color32 color) {
    return fmt::format("#{:02x}{:02x}{:02x}", color.r, color.g, color.b);
}

Color32 Color32Utils::FromHexString(std::string_view text) {
    constexpr std::size_t LENGTH = std::string_view("#rrggbb").size();
    std::uint32_t rgb = 0;
    if (text.size() < LENGTH ||
        std::from_chars(text.data() + 1, text.data() + LENGTH, rgb, 16).ptr != text.data() + LENGTH)
        throw std::invalid_argument(fmt::format("\"{}\" is not a color of the form #rrggbb", text));
    return Color32::Rgb(rgb);
}

std::uint32_t Color32Utils::ToUnsignedInt(Color32 color) {
    return std::uint32_t{color.r} << 24 | color.g << 16 | color.b << 8 | color.a;
}

Color32 Color32Utils::FromUnsignedInt(std::uint32_t value) {
    return {std::uint8_t(value >> 24), std::uint8_t(value >> 16), std::uint8_t(value >> 8), std::uint8_t(value)};
}

} // namespace Utility::Extensions
