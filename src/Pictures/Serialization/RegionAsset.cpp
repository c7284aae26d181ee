/*
 * Fills and stores the region records of drawn pictures. Each Fields first calls that of its base
 * class, so a derived record holds the id, then the mesh and paths, then its own members. The
 * Fields methods of these classes are not virtual, so a call must be made through the exact type.
 */
#include "Pictures/Serialization/RegionAsset.h"

#include "Foundation/Geometry/MeshGeometry/Serialization/SerializablePathSet.h"
#include "Platform/Runtime/Application.h"
#include "Platform/Storage/Archive.h"

namespace ColoringBook::Serialization {

using namespace Platform;

void AbstractRegionAsset::Fields(Archive& field) {
    field.Formerly("ID", id);
    field("id", id);
}

RegionAsset::RegionAsset(int id, std::vector<int> paths, const Mesh& mesh)
    : AbstractRegionAsset(id), mesh(mesh), paths(std::move(paths)) {}

RegionAsset::Outlines RegionAsset::GetCollider(const SerializablePathSet& pathSet) const {
    return pathSet.GetPaths(paths);
}

void RegionAsset::Fields(Archive& field) {
    AbstractRegionAsset::Fields(field);
    field("mesh", mesh);
    field("paths", paths);
}

RegionAssetWithNumber::RegionAssetWithNumber(int id, std::vector<int> paths, const Mesh& mesh)
    : RegionAsset(id, std::move(paths), mesh) {
    // Here mesh is the parameter, not the stored member of the base class. Vertices at (0, 0), (2,
    // 0) and (1, 3) put the label at (1, 1).
    for (Vec3 vertex : mesh.vertices)
        labelPosition += Vec2(vertex);
    // A mesh without vertices would divide by zero, so the label keeps its default position.
    if (!mesh.vertices.empty())
        labelPosition /= static_cast<float>(mesh.vertices.size());
}

void RegionAssetWithNumber::SetPredefinedMaterial(int material) {
    if (Application::Current().isAuthoring)
        predefinedMaterialID = material;
}

void RegionAssetWithNumber::Fields(Archive& field) {
    RegionAsset::Fields(field);
    field("predefinedMaterialID", predefinedMaterialID);
    field("labelPosition", labelPosition);
    field("labelScale", labelScale);
}

void RegionAssetWithTargetColor::Fields(Archive& field) {
    RegionAsset::Fields(field);
    field("tergetMaterialID", tergetMaterialID);
}

} // namespace ColoringBook::Serialization
