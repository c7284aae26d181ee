/*
 * Turns outlines into a flat mesh and edits finished meshes in place. Tessellation comes first
 * because it decides how many vertices there are; texture coordinates and colors are then filled
 * in, one for each vertex, and no longer match if the vertex list changes afterwards.
 */
#include "Foundation/Geometry/MeshGeometry/MeshUtils.h"

#include "Foundation/Geometry/MeshGeometry/Tessellator.h"
#include "Foundation/Utility/Logs/DebugLog.h"

#include <limits>
#include <ranges>
#include <utility>

namespace Geometry::MeshGeometry {

using Platform::Mesh;
using Platform::Vec2;
using Platform::Vec3;

namespace {

void LogExtent(const MeshUtils::Contours& contours) {
    // The range starts inverted so that the first point sets both ends.
    Vec2 min(std::numeric_limits<float>::max()), max(std::numeric_limits<float>::lowest());
    for (const Vec2& point : std::views::join(contours)) {
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    Utility::Logs::DebugLog::LogFormat("X: {0} {1} \t\t Y: {2} {3}", min.x, max.x, min.y, max.y);
}

} // namespace

Mesh MeshUtils::BuildMesh(const Contours& contours, Vec2 uvScale, bool calScale) {
    Mesh mesh = Tessellate(contours);
    RebuildUVs(mesh, uvScale);
    if (calScale)
        LogExtent(contours);
    return mesh;
}

Mesh MeshUtils::BuildMesh(const Contours& contours, Platform::Color color) {
    Mesh mesh = BuildMesh(contours, {1, 1}, false);
    mesh.colors.assign(mesh.vertices.size(), color);
    return mesh;
}

void MeshUtils::RebuildUVs(Mesh& mesh, Vec2 scale) {
    mesh.uv.clear();
    mesh.uv.reserve(mesh.vertices.size());
    // With a scale of (4, 2), the vertex (-2, -1) maps to (0, 0) and (2, 1) to (1, 1). Neither
    // component may be 0, as both divide.
    for (const Vec3& vertex : mesh.vertices)
        mesh.uv.push_back((Vec2(vertex) + scale / 2.0f) / scale);
}

Vec2 MeshUtils::GetUVScale(const Mesh& mesh) {
    return mesh.vertices.empty() ? Vec2(1, 1) : Vec2(mesh.CalculateBounds().Size());
}

void MeshUtils::FlipTriangles(Mesh& mesh) {
    // Swapping the outer indices turns (0, 1, 2) into (2, 1, 0), which reverses the winding.
    for (std::size_t first = 0; first + 2 < mesh.triangles.size(); first += 3)
        std::swap(mesh.triangles[first], mesh.triangles[first + 2]);
}

void MeshUtils::FlipNormals(Mesh& mesh) {
    for (Vec3& normal : mesh.normals)
        normal = -normal;
}

} // namespace Geometry::MeshGeometry
