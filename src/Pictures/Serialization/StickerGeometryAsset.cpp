/*
 * Maps a stored class name to a new, still empty sticker asset, and stores its mesh under one key.
 */
#include "Pictures/Serialization/StickerGeometryAsset.h"

#include "Platform/Storage/Archive.h"

namespace ColoringBook::Serialization {

std::shared_ptr<Platform::StoredAsset> IStickerGeometryAsset::CreateStored(std::string_view className) {
    return className == StickerGeometryAsset::STORED_CLASS ? std::make_shared<StickerGeometryAsset>() : nullptr;
}

void StickerGeometryAsset::Fields(Platform::Archive& field) {
    field("geometry", geometry);
}

} // namespace ColoringBook::Serialization
