/*
 * Converts colors between floats, bytes, HSV and text.
 */
#include "Platform/Runtime/Color.h"

#include "Platform/Runtime/Format.h"
#include "Platform/Runtime/Math.h"

#include <algorithm>
#include <cmath>

namespace Platform {

namespace {

std::uint8_t ChannelByte(float channel) {
    // Clamping first keeps the value within a byte; 0.5 gives 127.5, which becomes 128.
    return std::uint8_t(std::nearbyint(Clamp01(channel) * 255));
}

} // namespace

Color Color::FromHsv(float hue, float saturation, float value) {
    const auto channel = [&](float offset) {
        // Each channel is a trapezoid over the six sectors of the hue circle, shifted by its
        // offset. For hue 1/3, red gets sector 1 and blue 3, which both take the full saturation
        // off, while green gets 5 and keeps the whole value.
        const float sector = std::fmod(offset + (hue - std::floor(hue)) * 6, 6.0f);
        return value - value * saturation * Clamp01(std::min(sector, 4 - sector));
    };
    return {channel(5), channel(3), channel(1)};
}

Color::Hsv Color::ToHsv() const {
    const float high = std::max({r, g, b});
    const float range = high - std::min({r, g, b});
    // A gray has no hue, and leaving here avoids dividing by a zero range, or by zero for black.
    if (range <= 0)
        return {0, 0, high};
    // The highest channel picks the third of the circle, and the other two the place in it. Red 1,
    // green 0, blue 0.5 gives -0.5, which wraps to a hue of 11/12.
    const float sector = high == r ? (g - b) / range : high == g ? 2 + (b - r) / range : 4 + (r - g) / range;
    return {sector < 0 ? sector / 6 + 1 : sector / 6, range / high, high};
}

std::string Color::ToString() const {
    return Format("RGBA({0:F3}, {1:F3}, {2:F3}, {3:F3})", r, g, b, a);
}

Color32::Color32(Color color)
    : r(ChannelByte(color.r)), g(ChannelByte(color.g)), b(ChannelByte(color.b)), a(ChannelByte(color.a)) {}

std::string Color32::ToString() const {
    return Format("RGBA({0}, {1}, {2}, {3})", r, g, b, a);
}

} // namespace Platform
