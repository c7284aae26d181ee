#pragma once

#include "Platform/Runtime/Color.h"

#include <cstddef>
#include <span>
#include <vector>

namespace Platform {

/// An image in memory. Rows run from the bottom to the top, and alpha is not premultiplied.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<Color32> pixels;

    Bitmap() = default;
    /// Throws std::invalid_argument for a negative size.
    Bitmap(int width, int height, Color32 fill = {});

    [[nodiscard]] bool Empty() const { return pixels.empty(); }
    [[nodiscard]] bool Contains(int x, int y) const { return x >= 0 && x < width && y >= 0 && y < height; }
    [[nodiscard]] bool IsOpaque() const;

    /// These do not check their coordinates.
    Color32& At(int x, int y) { return Row(y)[x]; }
    [[nodiscard]] Color32 At(int x, int y) const { return Row(y)[x]; }
    std::span<Color32> Row(int y) { return {pixels.data() + std::size_t(y) * width, std::size_t(width)}; }
    [[nodiscard]] std::span<const Color32> Row(int y) const {
        return {pixels.data() + std::size_t(y) * width, std::size_t(width)};
    }

    bool operator==(const Bitmap&) const = default;
};

} // namespace Platform
