#pragma once

#include "Platform/Storage/Bytes.h"

#include <cstddef>
#include <cstdint>

namespace Testing {

/// A small PNG of 16 bits a sample, written by libpng.
struct DeepPng {
    enum Colors { Gray = 1, GrayAlpha = 2, Rgb = 3, Rgba = 4 }; // By their count of channels.

    // Sizes that leave some of the seven passes of interlacing short.
    static constexpr int WIDTH = 13;
    static constexpr int HEIGHT = 11;

    /// Sample i, in the file's order. They run through the whole range, not only the multiples of 257 that 8 bits give.
    static std::uint16_t Sample(std::size_t i) { return std::uint16_t(i * 40503 + 12345); }

    Colors colors = Rgb;
    bool interlaced = false;
    /// Written as a gAMA chunk if it is not 0.
    double gamma = 0;

    [[nodiscard]] Platform::Bytes Encode() const;
};

} // namespace Testing
