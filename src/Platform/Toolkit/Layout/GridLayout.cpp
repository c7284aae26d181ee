/*
 * Lays out equal cells in a grid, in two steps that follow the layout's passes. The horizontal
 * pass gives the cells their size; the vertical one works out the geometry and places them.
 * UpdateGeometry must run before PlaceCell, which reads the line length, used counts and offset
 * stored by it.
 */
#include "Platform/Toolkit/Layout/GridLayout.h"

#include <cmath>
#include <limits>

namespace Platform {

namespace {

int LinesFor(int items, int perLine) {
    // Rounds up, so 7 items at 3 per line need 3 lines. Adding perLine - 1 before dividing would
    // overflow for the huge count that FittingCount can return.
    return items / perLine + (items % perLine > 0);
}

} // namespace

LayoutSizes GridLayout::Measure(Axis axis) {
    const auto padded = [&](int count) { return Padding().Sum(axis) + BlockLength(axis, count); };
    if (axis == Axis::Horizontal) {
        const bool flexible = constraint == GridConstraint::Flexible;
        // A flexible grid prefers to be about square: 10 items ask for 4 columns, but it can
        // shrink to one.
        return {padded(MinColumns()), padded(flexible ? CeilToInt(std::sqrt(ItemCount())) : MinColumns())};
    }
    // By the vertical pass the box has its final width, so the columns that fit are known.
    const int columns =
        constraint == GridConstraint::FixedColumnCount ? constraintCount : FittingCount(Axis::Horizontal);
    const int rows = constraint == GridConstraint::FixedRowCount ? constraintCount : LinesFor(ItemCount(), columns);
    return {padded(rows), padded(rows)};
}

void GridLayout::Arrange(Axis axis) {
    if (axis == Axis::Horizontal) {
        for (const Handle<Box>& cell : Cells()) {
            cell->SetAnchors({0, 1}, {0, 1});
            cell->SetSizeDelta(cellSize);
        }
        // Placing waits for the vertical pass, since the geometry depends on the box's height too.
        return;
    }
    UpdateGeometry();
    for (std::size_t i = 0; i < Cells().size(); ++i)
        PlaceCell(*Cells()[i], int(i));
}

int GridLayout::MinColumns() const {
    if (constraint == GridConstraint::Flexible)
        return 1;
    return constraint == GridConstraint::FixedColumnCount ? constraintCount : LinesFor(ItemCount(), constraintCount);
}

void GridLayout::UpdateGeometry() {
    const int items = ItemCount();
    // At least 1 even without items, because this may become itemsPerLine, by which PlaceCell
    // divides.
    const int otherCount = std::max(LinesFor(items, constraintCount), 1);
    Vec2i count{FittingCount(Axis::Horizontal), FittingCount(Axis::Vertical)};
    if (constraint == GridConstraint::FixedColumnCount)
        count = {constraintCount, otherCount};
    else if (constraint == GridConstraint::FixedRowCount)
        count = {otherCount, constraintCount};

    const int first = int(startAxis), second = int(Across(startAxis));
    itemsPerLine = count[first];
    // Only occupied lines count for the alignment: 3 items in a grid with room for 5 columns are
    // aligned as a block of 3.
    usedCount[first] = Clamp(count[first], 1, items);
    usedCount[second] = Clamp(count[second], 1, LinesFor(items, itemsPerLine));
    for (const Axis axis : {Axis::Horizontal, Axis::Vertical})
        Along(startOffset, axis) = StartOffset(axis, BlockLength(axis, usedCount[int(axis)]));
}

void GridLayout::PlaceCell(Box& cell, int item) const {
    Vec2i place;
    place[int(startAxis)] = item % itemsPerLine;
    place[int(Across(startAxis))] = item / itemsPerLine;
    if (startCorner == GridCorner::UpperRight || startCorner == GridCorner::LowerRight)
        place.x = usedCount.x - 1 - place.x;
    if (startCorner == GridCorner::LowerLeft || startCorner == GridCorner::LowerRight)
        place.y = usedCount.y - 1 - place.y;

    const Vec2 distance = startOffset + (cellSize + spacing) * Vec2(place);
    cell.Place(Axis::Horizontal, distance.x, cellSize.x);
    cell.Place(Axis::Vertical, distance.y, cellSize.y);
}

int GridLayout::FittingCount(Axis axis) const {
    const float step = Along(cellSize + spacing, axis);
    if (step <= 0)
        return std::numeric_limits<int>::max();
    // The thousandth lets a row that fits exactly survive rounding.
    const float room = Along(OwnBox().Size(), axis) - Padding().Sum(axis) + Along(spacing, axis) + 0.001f;
    return std::max(FloorToInt(room / step), 1);
}

float GridLayout::BlockLength(Axis axis, int count) const {
    return Along(cellSize + spacing, axis) * float(count) - Along(spacing, axis);
}

} // namespace Platform
