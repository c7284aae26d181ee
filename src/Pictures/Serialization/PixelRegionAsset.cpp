/*
 * Turns a cell's position, a single number counted row by row, into coordinates, a unit square, a
 * mesh and a place for its label. The cell keeps its own copy of the grid's width, so none of this
 * needs the picture again.
 */
#include "Pictures/Serialization/PixelRegionAsset.h"

#include "Foundation/Geometry/MeshGeometry/MeshUtils.h"
#include "Platform/Storage/Archive.h"

namespace ColoringBook::Serialization {

using namespace Platform;

// Coordinates() reads pos and ownerWidth, which are declared before labelPosition and so already
// set. Position 7 in a grid 5 wide is (2, 1), and its label sits at the center, (2.5, 1.5).
PixelRegionAsset::PixelRegionAsset(int id, int pos, int materialID, const IPixelImageAsset& owner,
                                   Color32 desaturatedColor)
    : AbstractRegionAsset(id), pos(pos), ownerWidth(owner.Width()), predefinedMaterialID(materialID),
      labelPosition(Vec2(Coordinates()) + 0.5f), desaturatedColor(desaturatedColor) {}

Vec2i PixelRegionAsset::Coordinates() const {
    // Without a width there is no row to divide by, so the cells lie in row 0.
    return ownerWidth > 0 ? Vec2i(pos % ownerWidth, pos / ownerWidth) : Vec2i(pos, 0);
}

std::vector<Vec2> PixelRegionAsset::Corners() const {
    const Vec2 corner = Coordinates();
    return {corner, corner + Vec2(0, 1), corner + Vec2(1, 1), corner + Vec2(1, 0)};
}

Mesh PixelRegionAsset::RegionMesh() const {
    // A square needs no tessellator, and a picture may have tens of thousands.
    const std::vector<Vec2> corners = Corners();
    Mesh mesh;
    mesh.vertices.reserve(corners.size());
    for (Vec2 corner : corners)
        mesh.vertices.emplace_back(corner, 0);
    // Both triangles share the diagonal from corner 0 to corner 2, and depend on the order that
    // Corners() gives.
    mesh.triangles = {0, 1, 2, 0, 2, 3};
    mesh.colors.assign(corners.size(), desaturatedColor);
    Geometry::MeshGeometry::MeshUtils::RebuildUVs(mesh, {1, 1});
    return mesh;
}

void PixelRegionAsset::Fields(Archive& field) {
    AbstractRegionAsset::Fields(field);
    field("pos", pos);
    field("ownerWidth", ownerWidth);
    field("predefinedMaterialID", predefinedMaterialID);
    field("labelPosition", labelPosition);
    field("labelScale", labelScale);
    field("desaturatedColor", desaturatedColor);
}

} // namespace ColoringBook::Serialization
