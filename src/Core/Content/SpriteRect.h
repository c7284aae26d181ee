#pragma once

#include "Core/Content/Resource/VeshResourceLoader.h"
#include "Platform/Runtime/Math.h"

#include <cstdint>
#include <memory>

namespace Content {

/// A sprite that is cut from a texture on the server.
class SpriteRect : public std::enable_shared_from_this<SpriteRect> {
public:
    [[nodiscard]] std::uint32_t ID() const { return id; }

    /// Once it has arrived, the sprite is kept and given at once.
    void LoadSpriteAsync(int ownerId, Resource::AssetCallback<Platform::Sprite> callback);

    void Fields(Platform::Archive& field);

    std::uint32_t id = 0;
    std::uint32_t textureID = 0;
    Platform::Rect rect; ///< In pixels; stored without the fractions.

private:
    std::shared_ptr<Platform::Sprite> cachedSprite;
};

} // namespace Content
