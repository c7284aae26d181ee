#pragma once

#include "Platform/Toolkit/Layout/GridLayout.h"

namespace UI::Components {

/// Places its children on a honeycomb of equal hexagons.
class HexLayoutGroup : public Platform::LayoutGroup {
public:
    /// Set these three while building. The hexagons have flat tops if `alignHorizontal`, and pointed ones if not.
    bool alignHorizontal = true;
    Platform::GridConstraint constraint = Platform::GridConstraint::Flexible;
    int constraintCount = 2;

    /// The box around one hexagon. Only its width can be set.
    [[nodiscard]] Platform::Vec2 CellSize() const;
    void SetCellSize(Platform::Vec2 value);
    [[nodiscard]] Platform::Vec2 Spacing() const { return spacing; }
    void SetSpacing(Platform::Vec2 value) { SetAndMark(spacing, value); }
    [[nodiscard]] Platform::Axis StartAxis() const { return startAxis; }
    void SetStartAxis(Platform::Axis value) { SetAndMark(startAxis, value); }
    [[nodiscard]] Platform::GridCorner StartCorner() const { return startCorner; }
    void SetStartCorner(Platform::GridCorner value) { SetAndMark(startCorner, value); }

    /// The order in which the children take their places. It outlasts a change of sibling order, so a chosen hexagon
    /// can be drawn over its neighbours without moving.
    const std::vector<Platform::Handle<Platform::Box>>& ChildRenderingOrder();
    void UpdateRenderingOrder() { childRenderingOrder = Cells(); }

    static int SafeDivide(int a, int b) { return Platform::CeilToInt(float(a) / float(b) - 0.001f); }

    Platform::LayoutSizes Measure(Platform::Axis axis) override;
    void Arrange(Platform::Axis axis) override;

private:
    [[nodiscard]] Platform::Vec2 Step() const { return CellSize() + spacing; }
    [[nodiscard]] float Length(Platform::Axis axis, int lines) const;
    [[nodiscard]] int FittingCount(Platform::Axis axis) const;
    [[nodiscard]] Platform::Vec2i ColumnsAndRows() const;
    [[nodiscard]] Platform::Vec2i ColumnAndRowOf(int index, int perLine) const;
    void PlaceCells();

    float radius = 50;
    Platform::Vec2 spacing;
    Platform::Axis startAxis = Platform::Axis::Horizontal;
    Platform::GridCorner startCorner = Platform::GridCorner::UpperLeft;
    std::vector<Platform::Handle<Platform::Box>> childRenderingOrder;
};

} // namespace UI::Components
