#pragma once

#include "Pictures/Serialization/IRegionAsset.h"
#include "Platform/Assets/StoredAsset.h"

#include <memory>
#include <vector>

namespace Platform {
class Sprite;
}

namespace ColoringBook::Palette {
class IImagePalette;
}

namespace ColoringBook::Serialization {

/// The data of a picture of any kind. A bundle can be asked for this or for any class derived from it.
class IImageAsset : public Platform::StoredAsset {
public:
    static std::shared_ptr<StoredAsset> CreateStored(std::string_view className);

    /// A new list of the stored records.
    [[nodiscard]] virtual std::vector<std::shared_ptr<IRegionAsset>> GetRegions() const = 0;

    /// Throws a Platform::DataError that says what is wrong, unless a picture can safely be built from this data.
    /// Whatever a bundle hands out has passed.
    virtual void Validate() const = 0;
    void OnAfterDeserialize() override { Validate(); }
};

/// A drawn picture: outlines, the regions that they bound, and the line art over those.
class IImageAssetWithMesh : public IImageAsset {
public:
    /// Built on every call.
    [[nodiscard]] virtual Platform::Mesh Contour() const = 0;
    virtual void SetContour(const Platform::Mesh& mesh) = 0;
    [[nodiscard]] virtual const SerializablePathSet& ImagePaths() const = 0;
    virtual void SetImagePaths(SerializablePathSet paths) = 0;

    /// Appends a region that is bounded by the outlines with these ids, and builds its mesh from them.
    virtual void AddRegion(std::vector<int> paths, Platform::Vec2 uvScale) = 0;
    virtual void AddRegion(std::vector<int> paths, const Platform::Mesh& mesh) = 0;
};

template <class T>
class IImageAssetWithRegions {
public:
    virtual ~IImageAssetWithRegions() = default;

    [[nodiscard]] virtual const std::vector<std::shared_ptr<T>>& Regions() const = 0;
};

class IImageAssetWithPalette {
public:
    virtual ~IImageAssetWithPalette() = default;

    /// Never null in valid data.
    [[nodiscard]] virtual std::shared_ptr<ColoringBook::Palette::IImagePalette> Palette() const = 0;
};

class IImageAssetWithExample {
public:
    virtual ~IImageAssetWithExample() = default;

    /// The finished picture; may be null.
    [[nodiscard]] virtual std::shared_ptr<Platform::Sprite> Example() const = 0;
};

class IPixelImageAsset {
public:
    virtual ~IPixelImageAsset() = default;

    [[nodiscard]] virtual int Width() const = 0;
    [[nodiscard]] virtual int Height() const = 0;
    [[nodiscard]] Platform::Vec2i Size() const { return {Width(), Height()}; }
};

} // namespace ColoringBook::Serialization
