/*
 * Keeps a drawn picture's contour, outlines and regions, where a region names its outlines by id.
 * The outlines must be set before a region is added with a texture scale, because its mesh is
 * built from them at once.
 */
#include "Pictures/Serialization/AbstractImageAsset.h"

#include "Foundation/Geometry/MeshGeometry/MeshUtils.h"
#include "Platform/Storage/Archive.h"

namespace ColoringBook::Serialization {

using namespace Platform;

template <class T>
std::vector<std::shared_ptr<IRegionAsset>> AbstractImageAsset<T>::GetRegions() const {
    return {regions.begin(), regions.end()};
}

template <class T>
void AbstractImageAsset<T>::AddRegion(std::vector<int> paths, Vec2 uvScale) {
    const Mesh mesh = Geometry::MeshGeometry::MeshUtils::BuildMesh(imagePaths.GetPaths(paths), uvScale, false);
    // The ids are moved only here, after GetPaths has read them.
    AddRegion(std::move(paths), mesh);
}

template <class T>
void AbstractImageAsset<T>::AddRegion(std::vector<int> paths, const Mesh& mesh) {
    // The id is the list's size before the push, so the first region gets 0 and the third gets 2:
    // ids match positions.
    regions.push_back(std::make_shared<T>(static_cast<int>(regions.size()), std::move(paths), mesh));
}

template <class T>
void AbstractImageAsset<T>::Validate() const {
    contour.Validate();
    for (const auto& region : regions)
        region->Validate();
}

template <class T>
void AbstractImageAsset<T>::Fields(Archive& field) {
    field("contour", contour);
    field("imagePaths", imagePaths);
    field("regions", regions);
}

// The members defined above exist only for the classes listed here. Another record class needs a
// line here and its extern twin in the header.
template class AbstractImageAsset<RegionAsset>;
template class AbstractImageAsset<RegionAssetWithNumber>;
template class AbstractImageAsset<RegionAssetWithTargetColor>;

} // namespace ColoringBook::Serialization
