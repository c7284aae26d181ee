#pragma once

#include "Platform/Runtime/Color.h"
#include "Platform/Runtime/Math.h"

#include <span>
#include <vector>

namespace Platform {

/// Triangles as plain data.
struct Mesh {
    /// The box around the vertices.
    [[nodiscard]] Bounds CalculateBounds() const;

    [[nodiscard]] int SubMeshCount() const { return subMeshSizes.empty() ? 1 : int(subMeshSizes.size()); }
    /// The indices of one submesh. Throws std::out_of_range if there is no such submesh.
    [[nodiscard]] std::span<const int> SubMesh(int index) const;

    std::vector<Vec3> vertices;
    std::vector<int> triangles;    ///< Three indices each, submesh after submesh. Either winding is drawn.
    std::vector<int> subMeshSizes; ///< The number of indices in each submesh; empty if there is only one.

    // One for each vertex, or empty.
    std::vector<Vec2> uv;
    std::vector<Color32> colors;
    std::vector<Vec3> normals;
};

} // namespace Platform
