/*
 * Holds a sticker's ids and asset locations as plain data, filled through Fields(). The loaders
 * read those locations and hand each asset to a callback on behalf of an owner; they are const, so
 * loading never alters the record.
 */
#pragma once

#include "Core/Content/Resource/VeshResourceLoader.h"

#include <cstdint>

namespace ColoringBook::Serialization {
// A declaration suffices, as the type only serves as a template argument here.
class StickerGeometryAsset;
}

namespace Content::Stickers {

/// Where the four assets of a sticker lie. They always come from the server.
struct Sticker {
    static constexpr int DEFAULT_PREVIEW_SIZE = 128;

    [[nodiscard]] std::uint32_t ID() const { return id; }
    static Resource::BundlePathResolverMethod GetResolver() { return Resource::BundlePathResolver::AsCommonContent; }

    void LoadStickerAsync(int ownerId,
                          Resource::AssetCallback<ColoringBook::Serialization::StickerGeometryAsset> callback) const;
    void LoadSpriteAsync(int ownerId, Resource::AssetCallback<Platform::Sprite> callback) const;
    void LoadPreviewTextureAsync(int ownerId, Resource::AssetCallback<Platform::GpuTexture> callback) const;
    void LoadImageAsync(int ownerId, Resource::AssetCallback<Platform::GpuTexture> callback) const;

    void Fields(Platform::Archive& field);

    std::uint32_t id = 0;
    // StickerWizard groups by this number and creates the pack when its first sticker arrives.
    int packId = 0;
    Resource::ResourceLocation geometry;
    Resource::ResourceLocation mainTexture;
    Resource::ResourceLocation previewTexture;
    Resource::ResourceLocation sprite;
};

} // namespace Content::Stickers
