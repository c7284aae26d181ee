/*
 * Draws a sprite as one textured quad, or nothing while there is no sprite.
 */
#include "Platform/Graphics/SpriteRenderer.h"

#include "Platform/Graphics/Triangles.h"

namespace Platform {

void SpriteRenderer::SetSprite(std::shared_ptr<Platform::Sprite> value) {
    sprite = std::move(value);
    MarkStale();
}

Rect SpriteRenderer::LocalRect() const {
    return sprite ? sprite->LocalRect() : Rect();
}

void SpriteRenderer::Build(Triangles& triangles) const {
    // White vertices leave the texture's colors as they are.
    if (sprite)
        triangles.AddQuad(sprite->LocalRect(), sprite->UvRect(), {255, 255, 255});
}

const Shader& SpriteRenderer::DefaultShader() const {
    // This shader is built in and shaders are never removed, so the lookup cannot give null.
    return *Platform::Shader::Find("Sprites/Default");
}

std::shared_ptr<GpuTexture> SpriteRenderer::OwnTexture() const {
    return sprite ? sprite->texture : nullptr;
}

} // namespace Platform
