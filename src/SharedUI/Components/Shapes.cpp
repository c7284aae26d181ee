/*
 * Builds polygons whose drawn corners also serve as their hit area. Each shape hands its corners,
 * as fractions of a frame, to AddCorners, which stores the contour and adds the vertices, and then
 * sets the triangles itself. Hits are tested against the contour of the last build, so nothing is
 * hit before the first one.
 */
#include "SharedUI/Components/Shapes.h"

#include "Foundation/Geometry/Planimetry.h"

#include <array>
#include <numbers>

namespace UI::Components {

using namespace Platform;

bool PolygonGraphic::HitTest(Vec2 screenPoint) const {
    return Graphic::HitTest(screenPoint) && ContainsScreenPoint(screenPoint);
}

bool PolygonGraphic::ContainsScreenPoint(Vec2 screenPoint) const {
    return TakesHits() && !meshContour.empty() &&
           Geometry::Planimetry::IsPointInPolygon(OwnBox().ScreenToLocal(screenPoint), meshContour);
}

void PolygonGraphic::AddCorners(VertexStream& mesh, Rect frame, std::span<const Vec2> corners, float uvScale) {
    meshContour.clear();
    for (const Vec2& corner : corners) {
        const Vec2 position = meshContour.emplace_back(frame.Min() + frame.Size() * corner);
        const Vec2 outward = position - frame.Center();
        const float distance = glm::length(outward);
        // A corner at the very centre has no direction, so it gets a zero normal instead of a
        // division by zero.
        mesh.AddVertex({position, GetColor(), corner * uvScale, distance > 1e-5f ? outward / distance : Vec2()});
    }
}

void UIHex::SetAlignHorizontal(bool value) {
    if (std::exchange(alignHorizontal, value) != value)
        MarkMeshStale();
}

void UIHex::SetRegularPolygon(bool value) {
    if (std::exchange(regularPolygon, value) != value)
        MarkMeshStale();
}

void UIHex::BuildMesh(VertexStream& mesh) {
    using Corners = std::array<Vec2, 6>;
    const Corners flatTop{{{0, 0.5f}, {0.25f, 1}, {0.75f, 1}, {1, 0.5f}, {0.75f, 0}, {0.25f, 0}}};
    const Corners pointedTop{{{0.5f, 1}, {1, 0.75f}, {1, 0.25f}, {0.5f, 0}, {0, 0.25f}, {0, 0.75f}}};
    constexpr float sqrt3 = std::numbers::sqrt3_v<float>;

    const Rect rect = OwnBox().LocalRect();
    const Vec2 unitSize = alignHorizontal ? Vec2(2, sqrt3) : Vec2(sqrt3, 2);
    const Vec2 radii = rect.Size() / unitSize;
    // For a flat top in a box of 200 by 100 the radii are 100 and 57.7. The smaller gives a
    // hexagon of 115.5 by 100, the larger one of 200 by 173.2, which reaches out of the box.
    const Vec2 half = unitSize / 2.0f * (regularPolygon ? std::min(radii.x, radii.y) : std::max(radii.x, radii.y));
    AddCorners(mesh, Rect::FromMinMax(rect.Center() - half, rect.Center() + half),
               alignHorizontal ? flatTop : pointedTop, 2);
    // For the flat top these are the left tip, two triangles for the middle and the right tip.
    // Both corner lists must keep their order around the shape for this to fit.
    mesh.indices = {0, 1, 5, 1, 2, 5, 5, 2, 4, 2, 3, 4};
}

void UITriangle::BuildMesh(VertexStream& mesh) {
    constexpr float HALF_BASE = std::numbers::sqrt3_v<float> / 4;
    // On a circle of radius 0.5 around the middle, the base lies a quarter below the centre, and
    // its corners are at about 0.933 and 0.067.
    const std::array<Vec2, 3> corners{{{0.5f, 1}, {0.5f + HALF_BASE, 0.25f}, {0.5f - HALF_BASE, 0.25f}}};
    AddCorners(mesh, OwnBox().LocalRect(), corners, 1);
    mesh.AddTriangle(0, 1, 2);
}

} // namespace UI::Components
