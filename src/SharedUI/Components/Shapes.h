#pragma once

#include "Platform/Toolkit/Drawing/Graphic.h"

#include <span>
#include <vector>

namespace UI::Components {

/// A graphic that is a convex polygon and is hit only inside it. Its normals point away from the box's centre.
class PolygonGraphic : public Platform::Graphic {
public:
    /// The corners in local coordinates, clockwise, as last built.
    [[nodiscard]] const std::vector<Platform::Vec2>& MeshContour() const { return meshContour; }

    [[nodiscard]] bool HitTest(Platform::Vec2 screenPoint) const override;
    /// The same, but for a polygon that reaches out of its box.
    [[nodiscard]] bool ContainsScreenPoint(Platform::Vec2 screenPoint) const;
    [[nodiscard]] bool HasHardEdges() const override { return true; }

protected:
    /// Adds a vertex for each corner, given as a fraction of `frame`; its texture coordinates are that times `uvScale`.
    void AddCorners(Platform::VertexStream& mesh, Platform::Rect frame, std::span<const Platform::Vec2> corners,
                    float uvScale);

private:
    std::vector<Platform::Vec2> meshContour;
};

class UIHex : public PolygonGraphic {
public:
    /// A flat top rather than a pointed one.
    [[nodiscard]] bool AlignHorizontal() const { return alignHorizontal; }
    void SetAlignHorizontal(bool value);
    /// The largest hexagon inside the box, rather than the smallest that covers it.
    [[nodiscard]] bool RegularPolygon() const { return regularPolygon; }
    void SetRegularPolygon(bool value);

protected:
    void BuildMesh(Platform::VertexStream& mesh) override;

private:
    bool alignHorizontal = true;
    bool regularPolygon = true;
};

/// In a square box, the equilateral triangle, apex up, of the circle that fits the box.
class UITriangle : public PolygonGraphic {
protected:
    void BuildMesh(Platform::VertexStream& mesh) override;
};

} // namespace UI::Components
