/*
 * Builds and cuts the triangle mesh of one graphic, held as a list of vertices and a list of
 * indices into it. The building methods append vertices and then join them by index. A cut
 * flattens the mesh to three separate vertices per triangle, clips each triangle against a line
 * and writes back what is left, so triangles that shared corners before no longer do. KeepWedge
 * combines such cuts, with KeepFadingHalf softening the two outer edges.
 */
#include "Platform/Toolkit/Drawing/VertexStream.h"

#include <cmath>

namespace Platform {

namespace {

GraphicVertex VertexBetween(const GraphicVertex& a, const GraphicVertex& b, float t) {
    return {Lerp(a.position, b.position, t), Lerp<Color>(a.color, b.color, t), Lerp(a.uv, b.uv, t),
            Lerp(a.normal, b.normal, t)};
}

/// At a right angle counter-clockwise to the direction.
Vec2 LeftOf(float radians) {
    return {-std::sin(radians), std::cos(radians)};
}

/// `inward` has length 1.
void KeepFadingHalf(VertexStream& mesh, Vec2 point, Vec2 inward, float feather) {
    // The fade is centred on the cut. With a feather of 2, alpha is 0 one unit outside the line,
    // half on it and unchanged one unit inside.
    const Vec2 opaqueAt = point + inward * feather / 2.0f, clearAt = point - inward * feather / 2.0f;
    // The band is copied before the mesh itself is cut back to its opaque part; afterwards the
    // fading strip would be gone.
    VertexStream band = mesh;
    band.KeepHalf(clearAt, inward);
    band.KeepHalf(opaqueAt, -inward);
    for (GraphicVertex& vertex : band.vertices)
        vertex.color.a = RoundToInt(vertex.color.a * Clamp01(glm::dot(vertex.position - clearAt, inward) / feather));
    mesh.KeepHalf(opaqueAt, inward);
    mesh.Append(band);
}

} // namespace

void VertexStream::Clear() {
    vertices.clear();
    indices.clear();
}

int VertexStream::AddVertex(const GraphicVertex& vertex) {
    vertices.push_back(vertex);
    return int(vertices.size()) - 1;
}

void VertexStream::AddTriangle(int a, int b, int c) {
    indices.insert(indices.end(), {std::uint32_t(a), std::uint32_t(b), std::uint32_t(c)});
}

void VertexStream::AddQuad(int a, int b, int c, int d) {
    AddTriangle(a, b, c);
    AddTriangle(a, c, d);
}

void VertexStream::AddRect(const Rect& rect, Color32 color, const Rect& uv) {
    const int first = int(vertices.size());
    for (const Vec2& corner : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)})
        AddVertex({rect.Min() + rect.Size() * corner, color, uv.Min() + uv.Size() * corner});
    AddQuad(first, first + 1, first + 2, first + 3);
}

void VertexStream::Append(const VertexStream& other) {
    // Indices are shifted by the old vertex count, so this loop must run before the vertices are
    // inserted.
    for (const std::uint32_t index : other.indices)
        indices.push_back(std::uint32_t(vertices.size()) + index);
    vertices.insert(vertices.end(), other.vertices.begin(), other.vertices.end());
}

std::vector<GraphicVertex> VertexStream::Triangles() const {
    std::vector<GraphicVertex> corners;
    corners.reserve(indices.size());
    for (const std::uint32_t index : indices)
        corners.push_back(vertices.at(index));
    return corners;
}

void VertexStream::SetTriangles(std::span<const GraphicVertex> corners) {
    // Clearing comes first, so the span must not point into this stream's own vertices.
    Clear();
    for (const GraphicVertex& corner : corners)
        indices.push_back(AddVertex(corner));
}

void VertexStream::KeepHalf(Vec2 point, Vec2 inward) {
    const std::vector<GraphicVertex> corners = Triangles();
    Clear();
    for (std::size_t triangle = 0; triangle + 2 < corners.size(); triangle += 3) {
        // What is left of a triangle is convex, so it is a fan.
        const int first = int(vertices.size());
        for (std::size_t i = 0; i < 3; ++i) {
            const GraphicVertex &from = corners[triangle + i], &to = corners[triangle + (i + 1) % 3];
            const float depthFrom = glm::dot(from.position - point, inward);
            const float depthTo = glm::dot(to.position - point, inward);
            if (depthFrom >= 0)
                AddVertex(from);
            // Exactly one end is inside here, so the divisor cannot be zero. Depths of 3 and -1
            // give 3 / 4, a new vertex three quarters of the way along the edge.
            if ((depthFrom >= 0) != (depthTo >= 0))
                AddVertex(VertexBetween(from, to, depthFrom / (depthFrom - depthTo)));
        }
        // One corner inside leaves three vertices and one triangle, two leave four vertices and
        // two triangles. With nothing left the loop does not run.
        for (int last = first + 2; last < int(vertices.size()); ++last)
            AddTriangle(first, last - 1, last);
    }
}

void VertexStream::KeepWedge(Vec2 center, float from, float angle, float feather) {
    // Each side of the middle is at most half a turn, so two straight cuts make it.
    const Vec2 leftOfMiddle = LeftOf(from + angle / 2);
    // Both halves start from the uncut mesh, so the copy has to precede the first cut. The seam
    // along the middle is cut hard, without a fade, because the halves meet there again.
    VertexStream second = *this;
    KeepHalf(center, -leftOfMiddle);
    KeepFadingHalf(*this, center, LeftOf(from), feather);
    second.KeepHalf(center, leftOfMiddle);
    KeepFadingHalf(second, center, -LeftOf(from + angle), feather);
    Append(second);
}

} // namespace Platform
