/*
 * Lays out cells in rows of hexagons that interlock, counted in steps of one cell plus its
 * spacing. Measure() turns the number of columns or rows into a length. The horizontal Arrange()
 * only prepares the cells, and the vertical one places them on both axes, as it needs the final
 * width and height. A place in the grid follows from a cell's index in the stored rendering order,
 * not from its current sibling order.
 */
#include "SharedUI/Components/HexLayoutGroup.h"

#include <algorithm>
#include <numbers>

namespace UI::Components {

using namespace Platform;

Vec2 HexLayoutGroup::CellSize() const {
    constexpr float sqrt3 = std::numbers::sqrt3_v<float>;
    return radius * (alignHorizontal ? Vec2(2, sqrt3) : Vec2(sqrt3, 2));
}

void HexLayoutGroup::SetCellSize(Vec2 value) {
    SetAndMark(radius, value.x / (alignHorizontal ? 2 : std::numbers::sqrt3_v<float>));
}

const std::vector<Handle<Box>>& HexLayoutGroup::ChildRenderingOrder() {
    // A new order is taken only when the number of cells differs or a stored cell is gone; a mere
    // reordering of siblings triggers neither.
    if (childRenderingOrder.size() != Cells().size() || std::ranges::count(childRenderingOrder, Handle<Box>()) > 0)
        UpdateRenderingOrder();
    return childRenderingOrder;
}

LayoutSizes HexLayoutGroup::Measure(Axis axis) {
    const int count = int(Cells().size());
    const bool flexible = constraint == GridConstraint::Flexible;
    if (axis == Axis::Horizontal) {
        const int least = flexible ? 1 : ColumnsAndRows().x;
        // A flexible group prefers a roughly square grid: 10 cells ask for 4 columns.
        const int preferred = flexible ? CeilToInt(std::sqrt(float(count))) : least;
        return {Length(axis, least), Length(axis, preferred)};
    }
    const float height =
        Length(axis, flexible ? SafeDivide(count, FittingCount(Axis::Horizontal)) : ColumnsAndRows().y);
    return {height, height};
}

float HexLayoutGroup::Length(Axis axis, int lines) const {
    // Flat hexagons stand apart in a row, to let the next row in between; rows of either kind overlap.
    const Vec2 extraSteps = alignHorizontal ? Vec2(0.5f, -0.5f) : Vec2(0, -0.25f);
    // Three flat columns take 3 + 0.5 * 2 = 4 steps, and three flat rows 3 - 0.5 * 2 = 2. A step
    // includes a spacing, so the one after the last line is subtracted below.
    const float steps = float(lines) + Along(extraSteps, axis) * float(lines - 1);
    return Along(Step(), axis) * steps + Padding().Sum(axis) - Along(spacing, axis);
}

int HexLayoutGroup::FittingCount(Axis axis) const {
    const float step = Along(Step(), axis);
    // One spacing is added because the last cell needs none after it, and the small extra keeps
    // rounding from losing a line that just fits: 320 of room with cells of 100 and a spacing of
    // 10 holds 330 / 110 = 3.
    const float room = Along(OwnBox().Size(), axis) - Padding().Sum(axis) + Along(spacing, axis) + 0.001f;
    return step <= 0 ? INT32_MAX : std::max(1, FloorToInt(room / step));
}

Vec2i HexLayoutGroup::ColumnsAndRows() const {
    const int fixed = std::max(constraintCount, 1);
    const int other = SafeDivide(int(Cells().size()), fixed);
    switch (constraint) {
    case GridConstraint::FixedColumnCount: return {fixed, other};
    case GridConstraint::FixedRowCount: return {other, fixed};
    case GridConstraint::Flexible: break;
    }
    return {FittingCount(Axis::Horizontal), FittingCount(Axis::Vertical)};
}

Vec2i HexLayoutGroup::ColumnAndRowOf(int index, int perLine) const {
    if (startAxis == Axis::Vertical)
        return {index / perLine, index % perLine};
    if (!alignHorizontal)
        return {index % perLine, index / perLine};
    // Full rows alternate with rows that are one shorter.
    const std::int64_t perPair = 2 * std::int64_t{perLine} - 1;
    return {index % perPair % perLine, 2 * index / perPair};
}

void HexLayoutGroup::Arrange(Axis axis) {
    if (axis == Axis::Vertical)
        return PlaceCells();
    for (const Handle<Box>& cell : Cells()) {
        cell->SetAnchors({0, 1}, {0, 1});
        cell->SetSizeDelta(CellSize());
    }
}

void HexLayoutGroup::PlaceCells() {
    const int count = int(Cells().size());
    if (count == 0)
        return;
    const int main = int(startAxis);
    Vec2i used = glm::max(ColumnsAndRows(), 1);
    const int perLine = used[main];
    // Lines that stay empty are trimmed so that alignment sees only the used ones: 5 cells in a
    // grid of 4 by 6 use 4 by 2. The untrimmed perLine still decides where a line breaks.
    used[main] = std::min(perLine, count);
    used[1 - main] = std::min(used[1 - main], (count - 1) / perLine + 1);

    const Vec2 required = Vec2(used) * Step() - spacing;
    const Vec2 start(StartOffset(Axis::Horizontal, required.x), StartOffset(Axis::Vertical, required.y));
    const bool fromRight = int(startCorner) % 2 == 1;
    const bool fromBottom = int(startCorner) / 2 == 1;

    int index = 0;
    for (const Handle<Box>& cell : ChildRenderingOrder()) {
        const Vec2i place = ColumnAndRowOf(index++, perLine);
        const auto oddRow = float(place.y % 2);
        // Flat columns lie 1.5 steps apart, and odd rows are moved by half of that into the gaps:
        // column 1 of row 1 starts at 1 + 0.5 + 0.75 = 2.25 steps from the left. Pointed ones move
        // odd rows by half a step.
        const float shift = alignHorizontal ? 0.5f * float(place.x) + 0.75f * oddRow : 0.5f * oddRow;
        const float x = fromRight ? float(used.x - 1 - place.x) - shift : float(place.x) + shift;
        const float y = float(fromBottom ? used.y - 1 - place.y : place.y) * (alignHorizontal ? 0.5f : 0.75f);
        cell->Place(Axis::Horizontal, start.x + Step().x * x, CellSize().x);
        cell->Place(Axis::Vertical, start.y + Step().y * y, CellSize().y);
    }
}

} // namespace UI::Components
