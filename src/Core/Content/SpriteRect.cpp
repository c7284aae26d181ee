/*
 * Loads the texture that a sprite lies on, cuts the sprite out of it and keeps the result for
 * later calls.
 */
#include "Core/Content/SpriteRect.h"

#include "Core/Content/Library.h"
#include "Foundation/Utility/Extensions/Texture2DExtensions.h"
#include "Platform/Storage/Archive.h"

namespace Content {

namespace {

void TransferPixels(Platform::Archive& field, std::string_view key, float& value) {
    // Clamping comes first because converting a negative or too large float to an integer is
    // undefined. 12.7 is stored as 12, and -3 as 0.
    auto pixels = std::uint32_t(Platform::Clamp(double{value}, 0, UINT32_MAX));
    field(key, pixels);
    if (field.IsReading())
        value = float(pixels);
}

} // namespace

void SpriteRect::LoadSpriteAsync(int ownerId, Resource::AssetCallback<Platform::Sprite> callback) {
    const auto sheet = Library::Textures().Get(textureID);
    // An unknown texture gives null at once. Neither case here starts a load, so the owner takes
    // no hold.
    if (cachedSprite || !sheet)
        return callback(cachedSprite);

    // Holding self keeps this object alive until the texture arrives.
    const auto cut = [self = shared_from_this(), callback](const std::shared_ptr<Platform::GpuTexture>& texture) {
        if (texture)
            self->cachedSprite = Utility::Extensions::Texture2DExtensions::CreateSprite(texture, self->rect);
        callback(self->cachedSprite);
    };
    // The loader is given cut instead of the caller's callback, so the token has to carry the news
    // that the receiver is gone.
    Resource::VeshResourceLoader::LoadAsync<Platform::GpuTexture>(
        ownerId, sheet->resource, Resource::BundlePathResolver::AsCommonContent,
        Resource::CancellationToken().LinkedTo(callback), Platform::Unowned(cut));
}

void SpriteRect::Fields(Platform::Archive& field) {
    field("id", id);
    field("textureID", textureID);
    TransferPixels(field, "xMin", rect.x);
    TransferPixels(field, "yMin", rect.y);
    TransferPixels(field, "width", rect.width);
    TransferPixels(field, "height", rect.height);
}

} // namespace Content
