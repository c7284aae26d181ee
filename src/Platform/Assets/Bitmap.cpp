/*
 * Allocates a bitmap's pixels in one block, filled with one color, and tests them for
 * transparency.
 */
#include "Platform/Assets/Bitmap.h"

#include <algorithm>
#include <stdexcept>

namespace Platform {

Bitmap::Bitmap(int width, int height, Color32 fill) : width(width), height(height) {
    if (width < 0 || height < 0)
        throw std::invalid_argument("A bitmap cannot have a negative size");
    pixels.assign(std::size_t(width) * height, fill);
}

// True for an empty bitmap too.
bool Bitmap::IsOpaque() const {
    return std::ranges::all_of(pixels, [](Color32 pixel) { return pixel.a == 255; });
}

} // namespace Platform
