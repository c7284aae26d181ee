#pragma once

#include "Platform/Storage/Archive.h"

#include <string>
#include <string_view>

/// What the reader and the writer of bundles agree on.
///
/// A bundle is a zip file whose comment is the signature and then the bundle's name. Each entry is an asset, and is
/// called "class/name". A texture is a PNG or JPEG file; every other asset is its record in BSON.
namespace Platform::BundleFormat {

inline constexpr std::string_view SIGNATURE = "Bundle 1\n";
inline constexpr std::string_view TEXTURE_CLASS = "Texture";
inline constexpr std::string_view SPRITE_CLASS = "Sprite";

struct SpriteRecord {
    std::string texture;
    Rect rect; ///< Empty for the whole texture.
    Vec2 pivot{0.5f, 0.5f};
    float pixelsPerUnit = 100;

    void Fields(Archive& field) {
        field("texture", texture);
        field("rect", rect);
        field("pivot", pivot);
        field("pixelsPerUnit", pixelsPerUnit);
    }
};

} // namespace Platform::BundleFormat
