#include "Platform/Graphics/MeshFilter.h"

#include <algorithm>

namespace Platform {

namespace {

Triangles Pack(const Mesh& mesh) {
    const std::size_t count = mesh.vertices.size();
    // In a shared buffer, a stray index would reach into another renderer's vertices.
    if (mesh.triangles.size() % 3 != 0 ||
        std::ranges::any_of(mesh.triangles, [&](int index) { return std::size_t(index) >= count; }))
        return {};

    Triangles packed{std::vector<Vertex>(count), {mesh.triangles.begin(), mesh.triangles.end()}};
    const bool hasUv = mesh.uv.size() == count, hasColors = mesh.colors.size() == count;
    for (std::size_t i = 0; i < count; ++i)
        packed.vertices[i] = {mesh.vertices[i], hasUv ? mesh.uv[i] : Vec2(),
                              hasColors ? mesh.colors[i] : Color32(255, 255, 255)};
    return packed;
}

} // namespace

void MeshFilter::SetMesh(const Mesh& mesh) {
    packed = Pack(mesh);
    MarkStale();
}

Rect MeshFilter::LocalRect() const {
    if (!HasMesh())
        return {};
    Vec2 min = packed.vertices.front().position, max = min;
    for (const Vertex& vertex : packed.vertices) {
        min = glm::min(min, vertex.position);
        max = glm::max(max, vertex.position);
    }
    return Rect::FromMinMax(min, max);
}

} // namespace Platform
