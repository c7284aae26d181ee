/*
 * Loads a sticker's geometry, sprite and textures through VeshResourceLoader, and passes its
 * fields through the archive. The loads share one resolver and differ in location and asset type.
 * They pass no token, so a load is dropped only when the callback's receiver is gone.
 */
#include "Core/Content/Stickers/Sticker.h"

#include "Pictures/Serialization/StickerGeometryAsset.h"
#include "Platform/Storage/Archive.h"

namespace Content::Stickers {

using ColoringBook::Serialization::StickerGeometryAsset;
using Resource::AssetCallback;
using Resource::VeshResourceLoader;

// The hold is recorded under the owner and this location, so UnloadResource needs the same pair to
// release it.
void Sticker::LoadStickerAsync(int ownerId, AssetCallback<StickerGeometryAsset> callback) const {
    VeshResourceLoader::LoadAsync<StickerGeometryAsset>(ownerId, geometry, GetResolver(), std::move(callback));
}

void Sticker::LoadSpriteAsync(int ownerId, AssetCallback<Platform::Sprite> callback) const {
    VeshResourceLoader::LoadAsync<Platform::Sprite>(ownerId, sprite, GetResolver(), std::move(callback));
}

void Sticker::LoadPreviewTextureAsync(int ownerId, AssetCallback<Platform::GpuTexture> callback) const {
    VeshResourceLoader::LoadAsync<Platform::GpuTexture>(ownerId, previewTexture, GetResolver(), std::move(callback));
}

// Differs from the preview only in its location; where the two locations differ, each needs its
// own release.
void Sticker::LoadImageAsync(int ownerId, AssetCallback<Platform::GpuTexture> callback) const {
    VeshResourceLoader::LoadAsync<Platform::GpuTexture>(ownerId, mainTexture, GetResolver(), std::move(callback));
}

void Sticker::Fields(Platform::Archive& field) {
    field("id", id);
    field("packId", packId);
    field("geometry", geometry);
    field("mainTexture", mainTexture);
    field("previewTexture", previewTexture);
    field("sprite", sprite);
}

} // namespace Content::Stickers
