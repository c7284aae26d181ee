/*
 * Converts between the runtime mesh and the record that an archive reads or writes. The record
 * carries no colors or normals, so a round trip drops them. Fields() checks nothing; ToMesh()
 * relies on Validate() to reject inconsistent data before it copies the arrays.
 */
#include "Foundation/Geometry/MeshGeometry/Serialization/SerializableMesh.h"

#include "Platform/Runtime/Format.h"
#include "Platform/Storage/Archive.h"

#include <cstdint>

namespace Geometry::MeshGeometry::Serialization {

using Platform::DataError;
using Platform::Format;

SerializableMesh::SerializableMesh(const Platform::Mesh& mesh)
    : Vertices(mesh.vertices), triangles(mesh.triangles), subMeshes(mesh.subMeshSizes), uv(mesh.uv) {
    // Without sizes, all indices form one submesh, because Validate() needs the sizes to add up to
    // the index count.
    if (subMeshes.empty())
        subMeshes.push_back(int(triangles.size()));
}

void SerializableMesh::Validate() const {
    // The sum is 64 bits wide, so that large counts do not overflow an int before the comparison.
    std::int64_t indexCount = 0;
    for (const int count : subMeshes) {
        if (count < 0 || count % 3 != 0)
            throw DataError(Format("A submesh has {0} indices", count));
        indexCount += count;
    }
    // Submeshes of 6 and 3 need exactly 9 indices.
    if (indexCount != std::ssize(triangles))
        throw DataError(Format("A mesh has {0} indices, but its submeshes have {1}", triangles.size(), indexCount));
    for (const int index : triangles)
        if (index < 0 || index >= std::ssize(Vertices))
            throw DataError(Format("A mesh of {0} vertices has the index {1}", Vertices.size(), index));
    if (!uv.empty() && uv.size() != Vertices.size())
        throw DataError(Format("A mesh of {0} vertices has {1} texture coordinates", Vertices.size(), uv.size()));
}

Platform::Mesh SerializableMesh::ToMesh() const {
    Validate();
    return {.vertices = Vertices, .triangles = triangles, .subMeshSizes = subMeshes, .uv = uv};
}

void SerializableMesh::Fields(Platform::Archive& field) {
    field("Vertices", Vertices);
    field("triangles", triangles);
    field("subMeshes", subMeshes);
    field("uv", uv);
}

} // namespace Geometry::MeshGeometry::Serialization
