#pragma once

#include "Platform/Runtime/Color.h"
#include "Platform/Runtime/Math.h"

#include <cstdint>
#include <span>
#include <vector>

namespace Platform {

struct GraphicVertex {
    Vec2 position; ///< In the graphic's local coordinates.
    Color32 color;
    Vec2 uv;
    Vec2 normal; ///< For mesh effects; it is not drawn.
};

/// The triangles of one graphic.
struct VertexStream {
    void Clear();
    /// Returns the vertex's index.
    int AddVertex(const GraphicVertex& vertex);
    void AddTriangle(int a, int b, int c);
    /// The corners go round the quad.
    void AddQuad(int a, int b, int c, int d);
    void AddRect(const Rect& rect, Color32 color, const Rect& uv);
    void Append(const VertexStream& other);

    /// Three vertices for each triangle.
    [[nodiscard]] std::vector<GraphicVertex> Triangles() const;
    void SetTriangles(std::span<const GraphicVertex> corners);

    /// Cuts along a line through the point, and keeps the side that `inward` points to.
    void KeepHalf(Vec2 point, Vec2 inward);
    /// Keeps a wedge with its tip at the centre, from a direction through an angle counter-clockwise, in radians.
    /// Its two edges fade out over the width `feather`.
    void KeepWedge(Vec2 center, float from, float angle, float feather);

    std::vector<GraphicVertex> vertices;
    std::vector<std::uint32_t> indices;
};

} // namespace Platform
