/*
 * Computes the bounds of a mesh and cuts its index list into submeshes.
 */
#include "Platform/Graphics/Mesh.h"

#include <numeric>
#include <stdexcept>

namespace Platform {

Bounds Mesh::CalculateBounds() const {
    if (vertices.empty())
        return {};
    Vec3 min = vertices.front(), max = min;
    for (const Vec3& vertex : vertices) {
        min = glm::min(min, vertex);
        max = glm::max(max, vertex);
    }
    return Bounds::FromMinMax(min, max);
}

std::span<const int> Mesh::SubMesh(int index) const {
    if (subMeshSizes.empty() && index == 0)
        return triangles;
    // Throws for a bad index, a negative one included, before the iterator below moves by it.
    const int size = subMeshSizes.at(index);
    // With sizes 6, 3 and 9, submesh 2 starts at index 9.
    const int first = std::accumulate(subMeshSizes.begin(), subMeshSizes.begin() + index, 0);
    if (first < 0 || size < 0 || size > std::ssize(triangles) - first)
        throw std::out_of_range("A submesh lies outside the mesh's triangles");
    return std::span(triangles).subspan(first, size);
}

} // namespace Platform
