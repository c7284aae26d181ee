#pragma once

#include "Platform/Toolkit/Layout/LayoutGroup.h"

namespace Platform {

enum class GridCorner { UpperLeft, UpperRight, LowerLeft, LowerRight };
enum class GridConstraint { Flexible, FixedColumnCount, FixedRowCount };

/// Cells of one size in rows and columns. A subclass may lay out more items than it has cells.
class GridLayout : public LayoutGroup {
public:
    [[nodiscard]] Vec2 CellSize() const { return cellSize; }
    void SetCellSize(Vec2 value) { SetAndMark(cellSize, value); }
    [[nodiscard]] Vec2 Spacing() const { return spacing; }
    void SetSpacing(Vec2 value) { SetAndMark(spacing, value); }
    [[nodiscard]] GridCorner StartCorner() const { return startCorner; }
    void SetStartCorner(GridCorner value) { SetAndMark(startCorner, value); }
    /// Horizontal fills a row before the next.
    [[nodiscard]] Axis StartAxis() const { return startAxis; }
    void SetStartAxis(Axis value) { SetAndMark(startAxis, value); }
    [[nodiscard]] GridConstraint Constraint() const { return constraint; }
    void SetConstraint(GridConstraint value) { SetAndMark(constraint, value); }
    [[nodiscard]] int ConstraintCount() const { return constraintCount; }
    /// At least 1.
    void SetConstraintCount(int value) { SetAndMark(constraintCount, std::max(value, 1)); }

    LayoutSizes Measure(Axis axis) override;
    /// Horizontally it only sizes the cells; vertically it is UpdateGeometry() and PlaceCell() for each.
    void Arrange(Axis axis) override;

protected:
    /// How many places the grid has.
    [[nodiscard]] virtual int ItemCount() const { return int(Cells().size()); }
    /// The columns of the narrowest grid that the constraint allows.
    [[nodiscard]] int MinColumns() const;
    /// Works out rows, columns and their offset for the present size and items.
    void UpdateGeometry();
    /// Puts a cell at the place of that item, by the geometry last worked out.
    void PlaceCell(Box& cell, int item) const;

private:
    /// How many cells fit into the box along an axis; at least 1.
    [[nodiscard]] int FittingCount(Axis axis) const;
    [[nodiscard]] float BlockLength(Axis axis, int count) const;

    Vec2 cellSize{100, 100};
    Vec2 spacing;
    GridCorner startCorner = GridCorner::UpperLeft;
    Axis startAxis = Axis::Horizontal;
    GridConstraint constraint = GridConstraint::Flexible;
    int constraintCount = 2;

    int itemsPerLine = 1;
    Vec2i usedCount{1, 1};
    Vec2 startOffset;
};

} // namespace Platform
