#pragma once

#include "Platform/Runtime/Color.h"

#include <cstdint>
#include <memory>

namespace Platform {
class Material;
class Node;
class PolygonCollider;
} // namespace Platform

namespace Geometry::MeshGeometry::Serialization {
class SerializablePathSet;
}

namespace ColoringBook {

namespace Serialization {
class IRegionAsset;
}

class AbstractImage;

/// One closed area of a picture, which takes one color.
class IRegion {
public:
    using PathSet = Geometry::MeshGeometry::Serialization::SerializablePathSet;

    virtual ~IRegion() = default;

    /// The position of its record in the picture's data.
    [[nodiscard]] virtual std::uint32_t ID() const = 0;
    /// 0 while uncolored; for one of the player's own colors, the negative id of its prototype.
    [[nodiscard]] virtual int Material() const = 0;
    [[nodiscard]] virtual Platform::PolygonCollider& Collider() const = 0;
    [[nodiscard]] virtual bool IsRegionCompleted() const = 0;
    /// Whether it counts towards the picture's progress.
    [[nodiscard]] virtual bool IsRegionValid() const = 0;

    virtual void SetParentImage(AbstractImage& image) = 0;
    /// Takes its id, mesh and outline from the record. The path set is the picture's.
    virtual void SetData(const Serialization::IRegionAsset& record, const PathSet& pathSet) = 0;

    /// Asks the picture to apply the active color, or to erase it where it is already.
    virtual void Recolor() = 0;

    [[nodiscard]] int GetMaterial() const { return Material(); }
    /// Takes the palette's material and color for that id.
    virtual void SetMaterial(int materialID) = 0;
    /// Changes only how it is drawn: its id stays.
    virtual void SetMaterial(const std::shared_ptr<Platform::Material>& look) = 0;
    [[nodiscard]] virtual Platform::Color GetMaterialColor() const = 0;
    virtual void SetMaterialColor(Platform::Color color) = 0;
};

/// A region that shows the number of the only color it takes.
class IRegionWithNumber {
public:
    virtual ~IRegionWithNumber() = default;

    [[nodiscard]] virtual int TargetMaterial() const = 0;
    [[nodiscard]] virtual bool Finished() const = 0;
    [[nodiscard]] virtual Platform::Node& LabelTransform() const = 0;
    /// The label's character size.
    [[nodiscard]] virtual float LabelScale() const = 0;
};

} // namespace ColoringBook
