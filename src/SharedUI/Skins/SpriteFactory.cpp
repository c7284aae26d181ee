#include "SharedUI/Skins/SpriteFactory.h"

#include "Platform/Assets/GpuTexture.h"

#include <cmath>

namespace UI::Skins {

using namespace Platform;

void SpriteFactory::DrawCircle(GpuTexture& tex, Vec2i size) {
    const float radius = float(std::min(size.x, size.y) - 1) / 2;
    const Vec2 center = Vec2(size) / 2.0f;
    // Each quarter is walked along the axis on which it moves faster, which leaves no gaps.
    const float reach = std::ceil(radius * 1.4142135f / 2) - 0.5f;
    for (float t = -reach; t <= reach; ++t) {
        const float f = std::sqrt(radius * radius - t * t);
        for (const Vec2& offset : {Vec2(t, f), Vec2(f, t), Vec2(-f, t), Vec2(t, -f)})
            tex.EditPixels().pixels.at(PointToPixel(size.x, glm::floor(center + offset))) = Color::White();
    }
    tex.Apply();
}

void SpriteFactory::DrawSquircle(GpuTexture& tex, Vec2i size, float squirclePower) {
    const float limit = std::pow(float(std::min(size.x, size.y)) / 2, squirclePower);
    const auto term = [squirclePower](int index, int count) {
        return std::pow(std::abs(float(index) - float(count - 1) / 2), squirclePower);
    };
    for (int y = 0; y < size.y; ++y)
        for (int x = 0; x < size.x; ++x)
            tex.EditPixels().pixels.at(PointToPixel(size.x, {x, y})) =
                limit >= term(x, size.x) + term(y, size.y) ? Color::White() : Color::Clear();
    tex.Apply();
}

} // namespace UI::Skins
