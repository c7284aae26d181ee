#pragma once

#include "Platform/Graphics/Mesh.h"

#include <vector>

namespace Geometry::MeshGeometry {

/// Makes flat meshes from outlines, and edits them.
struct MeshUtils {
    using Contours = std::vector<std::vector<Platform::Vec2>>;

    /// Fills the contours by the even-odd rule. `calScale` logs their extent. The mesh has no normals.
    static Platform::Mesh BuildMesh(const Contours& contours, Platform::Vec2 uvScale, bool calScale);
    /// The same, with one color for every vertex.
    static Platform::Mesh BuildMesh(const Contours& contours, Platform::Color color);

    /// Maps a rectangle of this size around the origin onto the whole texture.
    static void RebuildUVs(Platform::Mesh& mesh, Platform::Vec2 scale);
    /// The size of the mesh; (1, 1) if it has no vertices.
    static Platform::Vec2 GetUVScale(const Platform::Mesh& mesh);

    static void FlipTriangles(Platform::Mesh& mesh);
    static void FlipNormals(Platform::Mesh& mesh);
};

} // namespace Geometry::MeshGeometry
