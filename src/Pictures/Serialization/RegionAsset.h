#pragma once

#include "Foundation/Geometry/MeshGeometry/Serialization/SerializableMesh.h"
#include "Pictures/Serialization/IRegionAsset.h"

#include <vector>

namespace ColoringBook::Serialization {

using ::Geometry::MeshGeometry::Serialization::SerializableMesh;

/// The stored record of one region, of any kind.
class AbstractRegionAsset : public IRegionAsset {
public:
    explicit AbstractRegionAsset(int id = 0) : id(id) {}

    [[nodiscard]] int ID() const override { return id; }
    void SetID(int value) override { id = value; }

    void Fields(Platform::Archive& field);

private:
    int id;
};

/// A region of a drawn picture.
class RegionAsset : public AbstractRegionAsset {
public:
    RegionAsset() = default;
    RegionAsset(int id, std::vector<int> paths, const Platform::Mesh& mesh);

    /// The ids, among the picture's outlines, of those that bound the region.
    [[nodiscard]] const std::vector<int>& Paths() const { return paths; }
    [[nodiscard]] Platform::Mesh RegionMesh() const override { return mesh.ToMesh(); }
    [[nodiscard]] Outlines GetCollider(const SerializablePathSet& pathSet) const override;

    void Validate() const { mesh.Validate(); }
    void Fields(Platform::Archive& field);

private:
    SerializableMesh mesh;
    std::vector<int> paths;
};

/// A region of a numbered picture.
class RegionAssetWithNumber final : public RegionAsset, public IRegionAssetWithNumber {
public:
    RegionAssetWithNumber() = default;
    /// The label starts at the mean of the mesh's vertices.
    RegionAssetWithNumber(int id, std::vector<int> paths, const Platform::Mesh& mesh);

    [[nodiscard]] int PredefinedMaterialID() const override { return predefinedMaterialID; }
    /// Does nothing outside authoring mode.
    void SetPredefinedMaterial(int material);
    [[nodiscard]] Platform::Vec2 LabelPosition() const override { return labelPosition; }
    void SetLabelPosition(Platform::Vec2 position) { labelPosition = position; }
    [[nodiscard]] float LabelScale() const override { return labelScale; }
    void SetLabelScale(float scale) { labelScale = scale; }

    void Fields(Platform::Archive& field);

private:
    int predefinedMaterialID = 0;
    Platform::Vec2 labelPosition;
    float labelScale = 0.05f;
};

/// A region of a matched picture.
class RegionAssetWithTargetColor final : public RegionAsset, public IRegionAssetWithTargetColor {
public:
    using RegionAsset::RegionAsset;

    [[nodiscard]] int TargetMaterialID() const override { return tergetMaterialID; }
    void SetTargetMaterial(int material) { tergetMaterialID = material; }

    void Fields(Platform::Archive& field);

private:
    int tergetMaterialID = 0; ///< Bundles spell it so.
};

} // namespace ColoringBook::Serialization
