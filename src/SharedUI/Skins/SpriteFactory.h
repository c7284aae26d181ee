#pragma once

#include "Platform/Runtime/Math.h"

namespace Platform {
class GpuTexture;
}

namespace UI::Skins {

/// Draws white shapes into a texture of the given size. Throws std::out_of_range if the texture is smaller.
struct SpriteFactory {
    enum class SpriteShape { FilledCircle, Circle, Squircle };

    static int PointToPixel(int width, Platform::Vec2i point) { return point.y * width + point.x; }

    /// An outline one pixel wide, over what is there.
    static void DrawCircle(Platform::GpuTexture& tex, Platform::Vec2i size);
    /// Filled, on transparent black. A power of 2 gives a disc, and higher ones approach a square.
    static void DrawSquircle(Platform::GpuTexture& tex, Platform::Vec2i size, float squirclePower);
};

} // namespace UI::Skins
