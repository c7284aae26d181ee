/*
 * Measures how different two sRGB colors look. ToLab() turns the channels into linear light, then
 * into values relative to the white point, then into Lab; CIEDE2000() weighs the differences in
 * lightness, chroma and hue and joins them into one distance. Swapping the two colors does not
 * change the result.
 */
#include "Pictures/Palette/ColorDifference.h"

#include <cmath>
#include <numbers>

namespace ColoringBook::Palette {

namespace {

constexpr double HALF_TURN = std::numbers::pi;
constexpr double FULL_TURN = 2 * HALF_TURN;
constexpr double DEGREE = HALF_TURN / 180;

constexpr double Squared(double x) {
    return x * x;
}

/// Halves go to even.
double RoundTo(int decimals, double value) {
    const double scale = std::pow(10.0, decimals);
    return std::nearbyint(value * scale) / scale;
}

/// From 0 to 100.
double LinearLight(float channel) {
    // A channel of 128/255 becomes 0.502 and gives about 21.59.
    const double v = RoundTo(3, channel);
    return 100 * (v > 0.04045 ? std::pow((v + 0.055) / 1.055, 2.4) : v / 12.92);
}

double Perceived(double tristimulus, double white) {
    const double t = RoundTo(4, tristimulus) / white;
    // Both branches give about 0.2069 at the threshold, so there is no jump. Black gives 16/116,
    // which ToLab() turns into L = 0.
    return t > 0.008856 ? std::cbrt(t) : 7.787 * t + 16.0 / 116;
}

/// Near 0 for grays and near 1 for vivid colors.
double Vividness(double chroma) {
    const double power = std::pow(chroma, 7);
    return std::sqrt(power / (power + std::pow(25.0, 7)));
}

struct ChromaAndHue {
    ChromaAndHue(double a, double b) : chroma(std::hypot(a, b)), hue(chroma == 0 ? 0 : std::atan2(b, a)) {
        if (hue < 0)
            hue += FULL_TURN;
    }

    // Must stay declared before hue, whose initializer reads it.
    double chroma;
    double hue;
};

} // namespace

Lab ToLab(Platform::Color color) {
    const double r = LinearLight(color.r);
    const double g = LinearLight(color.g);
    const double b = LinearLight(color.b);
    const double x = Perceived(0.4124 * r + 0.3576 * g + 0.1805 * b, 95.047);
    const double y = Perceived(0.2126 * r + 0.7152 * g + 0.0722 * b, 100);
    const double z = Perceived(0.0193 * r + 0.1192 * g + 0.9505 * b, 108.883);
    return {RoundTo(4, 116 * y - 16), RoundTo(4, 500 * (x - y)), RoundTo(4, 200 * (y - z))};
}

double CIEDE2000(const Lab& first, const Lab& second) {
    // Stretches the a axis by up to half for near-grays and hardly at all for vivid colors.
    const double g = 0.5 * (1 - Vividness((std::hypot(first.a, first.b) + std::hypot(second.a, second.b)) / 2));
    const auto [c1, h1] = ChromaAndHue(first.a * (1 + g), first.b);
    const auto [c2, h2] = ChromaAndHue(second.a * (1 + g), second.b);

    // The hues are compared, and their mean is taken, the short way round. A gray has no hue.
    double hueStep = 0;
    // Still a sum: if one color has no chroma, its hue is 0 and this is already the other's hue.
    double meanHue = h1 + h2;
    if (c1 * c2 != 0) {
        hueStep = h2 - h1;
        // Hues of 350 and 30 degrees differ by -320, which becomes 40; their sum of 380 becomes
        // 20, and the mean 10.
        if (std::abs(hueStep) > HALF_TURN) {
            hueStep -= std::copysign(FULL_TURN, hueStep);
            meanHue += meanHue < FULL_TURN ? FULL_TURN : -FULL_TURN;
        }
        meanHue /= 2;
    }

    const double meanChroma = (c1 + c2) / 2;
    const double offMiddle = Squared((first.L + second.L) / 2 - 50);
    const double t = 1 - 0.17 * std::cos(meanHue - 30 * DEGREE) + 0.24 * std::cos(2 * meanHue) +
                     0.32 * std::cos(3 * meanHue + 6 * DEGREE) - 0.20 * std::cos(4 * meanHue - 63 * DEGREE);

    // The divisor is 1 at a mean L of 50 and about 1.75 at 0 or 100.
    const double lightness = (second.L - first.L) / (1 + 0.015 * offMiddle / std::sqrt(20 + offMiddle));
    const double chroma = (c2 - c1) / (1 + 0.045 * meanChroma);
    const double hue = 2 * std::sqrt(c1 * c2) * std::sin(hueStep / 2) / (1 + 0.015 * meanChroma * t);

    // Among the blues, chroma and hue are not seen independently.
    const double blueAngle = 30 * DEGREE * std::exp(-Squared((meanHue / DEGREE - 275) / 25));
    // Never positive; its size peaks at a mean hue of 275 degrees and fades for grays.
    const double rotation = -2 * Vividness(meanChroma) * std::sin(2 * blueAngle);
    return std::sqrt(Squared(lightness) + Squared(chroma) + Squared(hue) + rotation * chroma * hue);
}

double ColorDifference(Platform::Color first, Platform::Color second) {
    return CIEDE2000(ToLab(first), ToLab(second));
}

} // namespace ColoringBook::Palette
