/*
 * Builds a rounded rectangle as nested outlines. ContoursOf lists how far in each outline lies and
 * its color; AddTo gives all of them the same number of vertices, joins neighbours with quads, and
 * fills the innermost unless it is transparent. Feathered edges, borders and rings are all just
 * further outlines.
 */
#include "Platform/Toolkit/Drawing/RoundedShape.h"

#include <cmath>

namespace Platform {

namespace {

/// An outline parallel to the edge. The color runs evenly from each to the next.
struct ShapeContour {
    // Negative lies outside the edge.
    float inset = 0;
    Color color;
};

/// From the outside in.
std::vector<ShapeContour> ContoursOf(const RoundedShape& shape, float pixel) {
    const bool bordered = shape.borderWidth > 0;
    const Color edge = bordered ? shape.borderColor : shape.color;
    // The fade is centred on the edge and keeps its color while only alpha drops, so no other hue
    // bleeds in. With a pixel of 1 and a border of 3, the insets come to -0.5, 0.5, 2.5 and 3.5.
    std::vector<ShapeContour> contours{{-pixel / 2, edge.WithAlpha(0)}, {pixel / 2, edge}};
    const auto changeAt = [&](float inset, Color inner) {
        // The maximum keeps the outlines in order when a border is thinner than a pixel: a width
        // of 0.2 would otherwise step back to -0.3, behind the 0.5 before it.
        const ShapeContour outer{std::max(inset - pixel / 2, contours.back().inset), contours.back().color};
        contours.push_back(outer);
        contours.push_back({outer.inset + pixel, inner.a > 0 ? inner : outer.color.WithAlpha(0)});
    };
    if (bordered)
        changeAt(shape.borderWidth, shape.color);
    if (shape.ringWidth > 0)
        changeAt(shape.ringWidth, Color::Clear());
    return contours;
}

/// Enough that no segment strays a tenth of a pixel from the arc.
int SegmentsPerCorner(float radiusInPixels) {
    // The gap between arc and chord is about 0.31 r / n², which the factor 1.8 holds just under
    // 0.1. A radius of 16 pixels gives 8 segments.
    return Clamp(CeilToInt(1.8f * std::sqrt(radiusInPixels)), 1, 64);
}

} // namespace

void RoundedShape::AddTo(VertexStream& mesh, float pixelsPerUnit) const {
    if (rect.Empty())
        return;
    if (radius <= 0 && ringWidth <= 0 && borderWidth <= 0) {
        mesh.AddRect(rect, color, uv);
        return;
    }

    const Vec2 half = rect.Size() / 2.0f;
    const float deepest = std::min(half.x, half.y);
    // Tames oversized radii such as FULLY_ROUND: a shape of 100 by 40 gets 20.
    const float outerRadius = Clamp(radius, 0, deepest);
    const int segments = SegmentsPerCorner(outerRadius * pixelsPerUnit);
    const int count = 4 * (segments + 1);
    const std::vector<ShapeContour> contours = ContoursOf(*this, 1 / pixelsPerUnit);

    const int first = int(mesh.vertices.size());
    for (const ShapeContour& contour : contours) {
        const float inset = std::min(contour.inset, deepest);
        // Arcs stay concentric as the inset grows, until the radius reaches 0 and the corner turns
        // sharp.
        const float arcRadius = std::max(outerRadius - inset, 0.0f);
        const Color32 contourColor = contour.color;
        for (int i = 0; i < count; ++i) {
            const int corner = i / (segments + 1);
            // Subtracting the corner repeats the angle where two corners meet. With 8 segments,
            // vertices 8 and 9 both have PI / 2, and the straight side runs between them.
            const float angle = float(i - corner) * PI / 2 / float(segments);
            const Vec2 side(corner == 0 || corner == 3 ? 1 : -1, corner < 2 ? 1 : -1);
            const Vec2 normal(std::cos(angle), std::sin(angle));
            const Vec2 position = rect.Center() + side * (half - inset - arcRadius) + normal * arcRadius;
            // The outermost outline lies half a pixel outside the rectangle, where the uv would
            // leave its range.
            const Vec2 fraction = glm::clamp((position - rect.Min()) / rect.Size(), 0.0f, 1.0f);
            mesh.AddVertex({position, contourColor, uv.Min() + uv.Size() * fraction, normal});
        }
    }

    const int innermost = int(mesh.vertices.size()) - count;
    // Vertex i of one outline faces vertex i of the next. Starting from the last vertex closes the
    // loop.
    for (int outer = first; outer < innermost; outer += count)
        for (int i = 0, previous = count - 1; i < count; previous = i++)
            mesh.AddQuad(outer + previous, outer + i, outer + count + i, outer + count + previous);
    // A fan from one vertex suffices because the outline is convex. A ring ends in a transparent
    // outline, so its middle stays open.
    if (contours.back().color.a > 0)
        for (int i = 2; i < count; ++i)
            mesh.AddTriangle(innermost, innermost + i - 1, innermost + i);
}

} // namespace Platform
