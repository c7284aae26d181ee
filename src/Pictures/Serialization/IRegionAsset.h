#pragma once

#include "Platform/Graphics/Mesh.h"

#include <vector>

namespace Geometry::MeshGeometry::Serialization {
class SerializablePathSet;
}

/// What a picture and its regions read of a region's stored record.
namespace ColoringBook::Serialization {

using ::Geometry::MeshGeometry::Serialization::SerializablePathSet;

class IRegionAssetWithID {
public:
    virtual ~IRegionAssetWithID() = default;

    [[nodiscard]] virtual int ID() const = 0;
    /// A picture renumbers its records by position when it loads them.
    virtual void SetID(int id) = 0;
};

class IRegionAssetWithMesh {
public:
    using Outlines = std::vector<std::vector<Platform::Vec2>>;

    virtual ~IRegionAssetWithMesh() = default;

    /// Built on every call. Without vertices if the record has no mesh data.
    [[nodiscard]] virtual Platform::Mesh RegionMesh() const = 0;
    /// `pathSet` is the picture's. Empty if the record names no outline of it.
    [[nodiscard]] virtual Outlines GetCollider(const SerializablePathSet& pathSet) const = 0;
};

class IRegionAsset : public IRegionAssetWithID, public IRegionAssetWithMesh {};

class IRegionAssetWithNumber {
public:
    virtual ~IRegionAssetWithNumber() = default;

    /// The palette entry that the region must receive; 0 if it has no number.
    [[nodiscard]] virtual int PredefinedMaterialID() const = 0;
    [[nodiscard]] virtual Platform::Vec2 LabelPosition() const = 0;
    /// The number's character size.
    [[nodiscard]] virtual float LabelScale() const = 0;
};

class IRegionAssetWithTargetColor {
public:
    virtual ~IRegionAssetWithTargetColor() = default;

    [[nodiscard]] virtual int TargetMaterialID() const = 0;
};

class IPixelRegionAsset {
public:
    virtual ~IPixelRegionAsset() = default;

    /// x + y * width.
    [[nodiscard]] virtual int Position() const = 0;
};

} // namespace ColoringBook::Serialization
