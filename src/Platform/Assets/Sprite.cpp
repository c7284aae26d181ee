/*
 * Describes a part of a texture in pixels and converts it to texture coordinates and to world
 * units.
 */
#include "Platform/Assets/Sprite.h"

#include "Platform/Assets/GpuTexture.h"

#include <stdexcept>

namespace Platform {

Sprite::Sprite(std::shared_ptr<GpuTexture> whole) : Sprite(std::move(whole), Rect()) {
    // Reads the member, as `whole` has been moved from; the other constructor has ruled out null
    // by now.
    rect = Rect::FromMinMax({0, 0}, texture->Size());
}

Sprite::Sprite(std::shared_ptr<GpuTexture> source, Rect rect, Vec2 pivot, float pixelsPerUnit)
    : texture(std::move(source)), rect(rect), pivot(pivot), pixelsPerUnit(pixelsPerUnit) {
    if (!texture)
        throw std::invalid_argument("A sprite needs a texture");
}

Rect Sprite::UvRect() const {
    // At least 1, so that an empty texture causes no division by zero.
    const Vec2 size = glm::max(texture->Size(), 1);
    return Rect::FromMinMax(rect.Min() / size, rect.Max() / size);
}

Rect Sprite::LocalRect() const {
    // 200 x 100 pixels at 100 per unit with a centered pivot run from (-1, -0.5) to (1, 0.5).
    const Vec2 size = rect.Size() / pixelsPerUnit;
    return Rect::FromMinMax(-pivot * size, (1.0f - pivot) * size);
}

} // namespace Platform
