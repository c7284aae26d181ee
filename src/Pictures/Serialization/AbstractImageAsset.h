/*
 * Holds the data of a drawn picture and offers it through two interfaces, one that needs no
 * knowledge of the record class and one that hands out typed records. Both lead to the same region
 * objects, so a change made through one is seen through the other. The contour is kept in its
 * serializable form and converted when set or read.
 */
#pragma once

#include "Foundation/Geometry/MeshGeometry/Serialization/SerializablePathSet.h"
#include "Pictures/Serialization/IImageAsset.h"
#include "Pictures/Serialization/RegionAsset.h"

namespace ColoringBook::Serialization {

/// The data of a drawn picture whose regions are records of class T, one of the three in RegionAsset.h.
template <class T>
class AbstractImageAsset : public IImageAssetWithMesh, public IImageAssetWithRegions<T> {
public:
    [[nodiscard]] Platform::Mesh Contour() const override { return contour.ToMesh(); }
    void SetContour(const Platform::Mesh& mesh) override { contour = SerializableMesh(mesh); }
    [[nodiscard]] const SerializablePathSet& ImagePaths() const override { return imagePaths; }
    // Regions that were added earlier keep the meshes built from the former outlines.
    void SetImagePaths(SerializablePathSet paths) override { imagePaths = std::move(paths); }

    // The stored list itself, not a copy: adding a region can invalidate iterators into it.
    [[nodiscard]] const std::vector<std::shared_ptr<T>>& Regions() const override { return regions; }
    [[nodiscard]] std::vector<std::shared_ptr<IRegionAsset>> GetRegions() const override;
    void AddRegion(std::vector<int> paths, Platform::Vec2 uvScale) override;
    void AddRegion(std::vector<int> paths, const Platform::Mesh& mesh) override;

    void Validate() const override;
    void Fields(Platform::Archive& field) override;

private:
    SerializableMesh contour;
    SerializablePathSet imagePaths;
    std::vector<std::shared_ptr<T>> regions;
};

// Stops including files from instantiating these implicitly; the .cpp does it once.
extern template class AbstractImageAsset<RegionAsset>;
extern template class AbstractImageAsset<RegionAssetWithNumber>;
extern template class AbstractImageAsset<RegionAssetWithTargetColor>;

} // namespace ColoringBook::Serialization
