#pragma once

#include "Platform/Assets/Sprite.h"
#include "Platform/Graphics/Renderer.h"

#include <memory>

namespace Platform {

/// Draws a sprite with its pivot on the node, behind meshes unless a material gives it another queue.
class SpriteRenderer final : public Renderer {
public:
    [[nodiscard]] const std::shared_ptr<Platform::Sprite>& Sprite() const { return sprite; }
    void SetSprite(std::shared_ptr<Platform::Sprite> value);

    [[nodiscard]] Rect LocalRect() const override;
    void Build(Triangles& triangles) const override;
    [[nodiscard]] const Platform::Shader& DefaultShader() const override;
    [[nodiscard]] std::shared_ptr<GpuTexture> OwnTexture() const override;

private:
    std::shared_ptr<Platform::Sprite> sprite;
};

} // namespace Platform
