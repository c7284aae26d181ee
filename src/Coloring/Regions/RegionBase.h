#pragma once

#include "Coloring/Regions/ColorfulMesh.h"
#include "Coloring/Regions/IRegion.h"
#include "Platform/Graphics/MeshFilter.h"
#include "Platform/Physics/PolygonCollider.h"

namespace ColoringBook {

/// A region as a node of the scene: a tinted mesh, with a collider for taps to hit.
class RegionBase : public ColorfulMesh, public IRegion {
public:
    using Requires = Platform::Components<Platform::MeshFilter, Platform::MeshRenderer, Platform::PolygonCollider>;

    [[nodiscard]] std::uint32_t ID() const override { return id; }
    [[nodiscard]] int Material() const override { return MaterialID; }
    [[nodiscard]] Platform::PolygonCollider& Collider() const override;
    /// Once colored or tapped, always completed: erasing takes no progress away.
    [[nodiscard]] bool IsRegionCompleted() const override { return recolored; }
    [[nodiscard]] bool IsRegionValid() const override { return true; }

    void SetParentImage(AbstractImage& value) override;
    void SetData(const Serialization::IRegionAsset& record, const PathSet& pathSet) override;
    void Recolor() override;

    void SetMaterial(int materialID) override;
    void SetMaterial(const std::shared_ptr<Platform::Material>& look) override;
    [[nodiscard]] Platform::Color GetMaterialColor() const override { return MeshColor(); }
    void SetMaterialColor(Platform::Color color) override { SetMeshMaterialColor(color); }

protected:
    Platform::Handle<AbstractImage> image;

private:
    std::uint32_t id = 0;
    bool recolored = false;
};

/// A region of a plain picture.
class Region : public RegionBase {};

/// A region of a matched picture: it takes any color, and is completed while it has the right one.
class RegionWithTargetColor : public RegionBase {
public:
    [[nodiscard]] int TargetMaterial() const { return targetMaterial; }
    [[nodiscard]] bool IsRegionCompleted() const override { return Material() == targetMaterial; }

    /// Throws std::bad_cast unless the record has a target color.
    void SetData(const Serialization::IRegionAsset& record, const PathSet& pathSet) override;

private:
    int targetMaterial = 0;
};

} // namespace ColoringBook
