/*
 * Packs a mesh into the vertices and indices that its renderer draws. SetMesh() has Pack() check
 * and convert the data, then stores it either as a bare quad or as general triangles. Vertices()
 * hides that difference from LocalRect() and HasMesh(), while Build() writes the quad's indices
 * back.
 */
#include "Platform/Graphics/MeshFilter.h"

#include <algorithm>

namespace Platform {

namespace {

constexpr std::array<std::uint32_t, 6> QUAD_INDICES{0, 1, 2, 0, 2, 3};

// Gives an empty result for a mesh it rejects. A negative index becomes huge as a std::size_t, so
// one comparison catches both ends.
Triangles Pack(const Mesh& mesh) {
    const std::size_t count = mesh.vertices.size();
    // In a shared buffer, a stray index would reach into another renderer's vertices.
    if (mesh.triangles.size() % 3 != 0 ||
        std::ranges::any_of(mesh.triangles, [&](int index) { return std::size_t(index) >= count; }))
        return {};

    Triangles packed{std::vector<Vertex>(count), {mesh.triangles.begin(), mesh.triangles.end()}};
    // An array of another length than the vertices is ignored as a whole, in favor of zero uv or
    // white.
    const bool hasUv = mesh.uv.size() == count, hasColors = mesh.colors.size() == count;
    for (std::size_t i = 0; i < count; ++i)
        packed.vertices[i] = {mesh.vertices[i], hasUv ? mesh.uv[i] : Vec2(),
                              hasColors ? mesh.colors[i] : Color32(255, 255, 255)};
    return packed;
}

} // namespace

void MeshFilter::SetMesh(const Mesh& mesh) {
    Triangles triangles = Pack(mesh);
    // The indices must match in order too, because a quad does not store them: 0 1 2 2 3 0 stays
    // general triangles.
    if (triangles.vertices.size() == std::tuple_size_v<Quad> && std::ranges::equal(triangles.indices, QUAD_INDICES)) {
        Quad quad;
        std::ranges::copy(triangles.vertices, quad.begin());
        packed = quad;
    } else {
        packed = std::move(triangles);
    }
    MarkStale();
}

// The span points into `packed`, so it must not be kept across SetMesh().
std::span<const Vertex> MeshFilter::Vertices() const {
    if (const auto* quad = std::get_if<Quad>(&packed))
        return *quad;
    return std::get<Triangles>(packed).vertices;
}

void MeshFilter::Build(Triangles& triangles) const {
    if (const auto* quad = std::get_if<Quad>(&packed)) {
        triangles.vertices.assign(quad->begin(), quad->end());
        triangles.indices.assign(QUAD_INDICES.begin(), QUAD_INDICES.end());
    } else {
        triangles = std::get<Triangles>(packed);
    }
}

Rect MeshFilter::LocalRect() const {
    const std::span<const Vertex> vertices = Vertices();
    if (vertices.empty())
        return {};
    Vec2 min = vertices.front().position, max = min;
    for (const Vertex& vertex : vertices) {
        min = glm::min(min, vertex.position);
        max = glm::max(max, vertex.position);
    }
    return Rect::FromMinMax(min, max);
}

} // namespace Platform
