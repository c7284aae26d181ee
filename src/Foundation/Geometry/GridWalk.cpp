#include "Foundation/Geometry/GridWalk.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Geometry {

using Platform::Vec2;
using Platform::Vec2i;

namespace {

using Point = glm::dvec2;

/// Narrows [enter, leave] to where p × t ≤ q holds. Returns whether anything is left.
bool Clip(double p, double q, double& enter, double& leave) {
    if (p == 0)
        return q >= 0;
    const double t = q / p;
    if (p < 0)
        enter = std::max(enter, t);
    else
        leave = std::min(leave, t);
    return enter <= leave;
}

/// A point on the far edge belongs to the last cell, and the clipping's rounding may not leave the grid.
int CellOf(double coordinate, int cells) {
    return std::max(0, std::min(Platform::FloorToInt(coordinate), cells - 1));
}

Vec2i CellOf(Point point, Vec2i size) {
    return {CellOf(point.x, size.x), CellOf(point.y, size.y)};
}

/// The parameter along the segment at which it next crosses a grid line of one axis, and the step between two lines.
struct Crossings {
    Crossings(double start, double length, int cell) {
        if (length > 0)
            next = (cell + 1 - start) / length;
        else if (length < 0)
            next = (start - cell) / -length;
        if (length != 0)
            step = 1 / std::abs(length);
    }

    double next = std::numeric_limits<double>::infinity();
    double step = 0;
};

} // namespace

std::vector<Vec2i> CellsOnSegment(Vec2 from, Vec2 to, Vec2i size) {
    std::vector<Vec2i> cells;
    const Point a(from);
    const Point d = Point(to) - a;
    if (size.x <= 0 || size.y <= 0 || !std::isfinite(a.x + a.y + d.x + d.y))
        return cells;

    // Cut the segment to the grid first, which also bounds the walk.
    double enter = 0, leave = 1;
    if (!Clip(-d.x, a.x, enter, leave) || !Clip(d.x, size.x - a.x, enter, leave) || !Clip(-d.y, a.y, enter, leave) ||
        !Clip(d.y, size.y - a.y, enter, leave))
        return cells;
    const Point start = a + d * enter;
    const Point length = d * (leave - enter);

    Vec2i cell = CellOf(start, size);
    const Vec2i last = CellOf(start + length, size);
    Crossings x(start.x, length.x, cell.x), y(start.y, length.y, cell.y);
    const int steps = std::abs(last.x - cell.x) + std::abs(last.y - cell.y);
    cells.reserve(std::size_t(steps) + 1);
    cells.push_back(cell);
    // Counting the steps, rather than the parameter, ends the walk in the last cell whatever the rounding.
    for (int i = 0; i < steps; ++i) {
        if (cell.y == last.y || (cell.x != last.x && x.next <= y.next)) {
            cell.x += last.x > cell.x ? 1 : -1;
            x.next += x.step;
        } else {
            cell.y += last.y > cell.y ? 1 : -1;
            y.next += y.step;
        }
        cells.push_back(cell);
    }
    return cells;
}

} // namespace Geometry
