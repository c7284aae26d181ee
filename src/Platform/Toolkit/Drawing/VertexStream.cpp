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

std::vector<GraphicVertex> VertexStream::Triangles() const {
    std::vector<GraphicVertex> corners;
    corners.reserve(indices.size());
    for (const std::uint32_t index : indices)
        corners.push_back(vertices.at(index));
    return corners;
}

void VertexStream::SetTriangles(std::span<const GraphicVertex> corners) {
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
            if ((depthFrom >= 0) != (depthTo >= 0))
                AddVertex(VertexBetween(from, to, depthFrom / (depthFrom - depthTo)));
        }
        for (int last = first + 2; last < int(vertices.size()); ++last)
            AddTriangle(first, last - 1, last);
    }
}

void VertexStream::KeepWedge(Vec2 center, float from, float angle) {
    // A wedge wider than half a turn is that half and a narrow wedge of the other half.
    VertexStream beyondHalf;
    if (angle > PI) {
        beyondHalf = *this;
        beyondHalf.KeepWedge(center, from + PI, std::min(angle - PI, PI));
    }
    KeepHalf(center, LeftOf(from));
    if (angle < PI)
        KeepHalf(center, -LeftOf(from + angle));
    for (const GraphicVertex& corner : beyondHalf.Triangles())
        indices.push_back(AddVertex(corner));
}

} // namespace Platform
