#pragma once

#include "Platform/Runtime/Asset.h"
#include "Platform/Runtime/Math.h"

#include <memory>

namespace Platform {

class GpuTexture;

/// A rectangle of a texture, which it keeps alive.
class Sprite final : public Asset {
public:
    /// The whole texture.
    explicit Sprite(std::shared_ptr<GpuTexture> whole);
    Sprite(std::shared_ptr<GpuTexture> source, Rect rect, Vec2 pivot = {0.5f, 0.5f}, float pixelsPerUnit = 100);

    /// The rectangle in texture coordinates.
    [[nodiscard]] Rect UvRect() const;
    /// The rectangle in world units, around the pivot.
    [[nodiscard]] Rect LocalRect() const;

    std::shared_ptr<GpuTexture> texture; ///< Never null.
    Rect rect;                           ///< In pixels.
    Vec2 pivot{0.5f, 0.5f};              ///< As a fraction of the rectangle.
    float pixelsPerUnit = 100;
    Vec4 border; ///< The pixels that a sliced image does not stretch: left, bottom, right, top.
};

} // namespace Platform
