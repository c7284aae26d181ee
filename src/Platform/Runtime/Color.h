#pragma once

#include <cstdint>
#include <string>

namespace Platform {

/// Four channels from 0 to 1, not premultiplied. The default is transparent black.
struct Color {
    float r = 0, g = 0, b = 0, a = 0;

    constexpr Color() = default;
    constexpr Color(float r, float g, float b, float a = 1) : r(r), g(g), b(b), a(a) {}

    static constexpr Color White() { return {1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0}; }
    static constexpr Color Clear() { return {}; }
    /// All three from 0 to 1.
    static Color FromHsv(float hue, float saturation, float value);

    struct Hsv {
        float hue = 0, saturation = 0, value = 0;
    };
    [[nodiscard]] Hsv ToHsv() const;
    [[nodiscard]] constexpr float Grayscale() const { return 0.299f * r + 0.587f * g + 0.114f * b; }
    [[nodiscard]] constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    [[nodiscard]] std::string ToString() const;

    constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color operator*(float f) const { return {r * f, g * f, b * f, a * f}; }
    bool operator==(const Color&) const = default;
};

/// A color of four bytes. These are the only conversions between the two forms, so equal bytes give equal floats.
struct Color32 {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;

    constexpr Color32() = default;
    constexpr Color32(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a = 255) : r(r), g(g), b(b), a(a) {}
    /// Clamps, and rounds halves to even.
    Color32(Color color);

    /// An opaque color from 0xRRGGBB.
    static constexpr Color32 Rgb(std::uint32_t rgb) {
        return {std::uint8_t(rgb >> 16), std::uint8_t(rgb >> 8), std::uint8_t(rgb)};
    }

    constexpr operator Color() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }
    [[nodiscard]] std::string ToString() const;

    bool operator==(const Color32&) const = default;
};

} // namespace Platform
