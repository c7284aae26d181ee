#pragma once

#include "Platform/Assets/Bitmap.h"
#include "Platform/Assets/StoredAsset.h"
#include "Platform/Runtime/Math.h"
#include "Platform/Storage/Bytes.h"

#include <string>
#include <string_view>
#include <vector>

namespace Platform {

/// Makes the bytes of a Bundle; equal calls give equal bytes. It needs no running engine.
/// Adding a second asset of one class and name, or one without a name, throws DataError.
class BundleWriter {
public:
    explicit BundleWriter(std::string bundleName = {}) : bundleName(std::move(bundleName)) {}

    /// A sprite that the asset refers to is added too, with its texture, unless one of its name is there already.
    void Add(std::string_view name, StoredAsset& asset);

    void AddTexture(std::string_view name, const Bitmap& bitmap);
    /// Keeps a PNG or JPEG file as it is.
    void AddEncodedTexture(std::string_view name, ByteView image);
    /// A part, in pixels, of a texture of this bundle; an empty rectangle stands for all of it.
    void AddSprite(std::string_view name, std::string_view textureName, Rect rect = {}, Vec2 pivot = {0.5f, 0.5f},
                   float pixelsPerUnit = 100);

    /// Stores the content unchecked, as an asset of that class.
    void AddRaw(std::string_view className, std::string_view name, Bytes content);

    [[nodiscard]] bool Has(std::string_view className, std::string_view name) const;
    /// Throws DataError if nothing was added.
    [[nodiscard]] Bytes Finish() const;

private:
    struct Entry {
        std::string path;
        Bytes content;
    };

    std::string bundleName;
    std::vector<Entry> entries;
};

} // namespace Platform
