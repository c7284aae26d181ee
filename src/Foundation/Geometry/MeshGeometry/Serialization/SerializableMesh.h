#pragma once

#include "Platform/Graphics/Mesh.h"

#include <vector>

namespace Platform {
class Archive;
}

namespace Geometry::MeshGeometry::Serialization {

/// A mesh as bundles store it.
struct SerializableMesh {
    SerializableMesh() = default;
    explicit SerializableMesh(const Platform::Mesh& mesh);

    /// Throws a Platform::DataError that says what is wrong, unless the counts agree and every index names a vertex.
    void Validate() const;
    /// Validates first, as the record may have come from a server.
    [[nodiscard]] Platform::Mesh ToMesh() const;

    void Fields(Platform::Archive& field);

    std::vector<Platform::Vec3> Vertices;
    std::vector<int> triangles;     ///< The indices of all submeshes in a row.
    std::vector<int> subMeshes;     ///< How many indices each submesh has.
    std::vector<Platform::Vec2> uv; ///< One for each vertex, or none.
};

} // namespace Geometry::MeshGeometry::Serialization
