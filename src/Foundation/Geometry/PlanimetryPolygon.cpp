/*
 * Searches a polygon with holes for the point with the most room around it, and measures distances
 * to its edges. The search takes the better of the centroid and the middle of the bounding box as
 * its first guess, then works through a queue of square cells. A cell's centre may replace the
 * best point, and its upper bound decides whether it is split into four.
 */
#include "Foundation/Geometry/PlanimetryPolygon.h"

#include "Foundation/Geometry/Stereometry.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <queue>
#include <stdexcept>

namespace Geometry {

using Platform::Vec2;

namespace {

using Cell = PlanimetryPolygon::Cell;

/// A box more slender than this is a sliver: its grid would take for ever, and no label fits into it.
constexpr float MOST_GRID_CELLS = 1 << 20;

/// Visits each vertex with the one before it.
template <class F>
void ForEachEdge(const Ring& ring, F visit) {
    if (ring.Count() == 0)
        return;
    // Starting from the last vertex includes the closing edge.
    Vec2 previous = ring[ring.Count() - 1];
    for (const Vec2& vertex : ring)
        visit(vertex, std::exchange(previous, vertex));
}

/// Squares that cover the box, or none if it is too thin for a float to step by its shorter side.
std::queue<Cell> FirstGrid(Vec2 min, Vec2 max, const Polygon& polygon) {
    const Vec2 size = max - min;
    const float side = std::min(size.x, size.y);
    std::queue<Cell> cells;
    if (!(side > 0 && std::max(size.x, size.y) / side <= MOST_GRID_CELLS))
        return cells;
    // A box from (0, 0) to (10, 4) gets cells of side 4 at x = 0, 4 and 8; the last reaches past
    // the box.
    for (float x = min.x; x < max.x; x += side) {
        for (float y = min.y; y < max.y; y += side) {
            // Far from the origin a step can round away, as 16777216 + 1 does in a float, and the
            // loop would never end.
            if (x + side == x || y + side == y)
                return {};
            cells.emplace(x + side / 2, y + side / 2, side / 2, polygon);
        }
    }
    return cells;
}

} // namespace

// The centre is at most H * Sqrt2 from any point of the cell, and depth grows no faster than the
// distance moved. With D = 3 and H = 2, Max is about 5.83.
Cell::Cell(float x, float y, float h, const Polygon& polygon)
    : X(x), Y(y), H(h), D(PointToPolygonDist(x, y, polygon)), Max(D + H * Sqrt2) {}

float Cell::PointToPolygonDist(float x, float y, const Polygon& polygon) {
    bool inside = false;
    float nearest = std::numeric_limits<float>::max();
    for (const Ring& ring : polygon.Rings()) {
        ForEachEdge(ring, [&](Vec2 a, Vec2 b) {
            // The ends must lie on different sides of y, which also keeps the divisor from being
            // 0.
            if ((y < b.y) != (y < a.y) && x < a.x + (y - a.y) * (b.x - a.x) / (b.y - a.y))
                inside = !inside;
            nearest = std::min(nearest, Stereometry::GetSegDistSq({x, y}, a, b));
        });
    }
    return inside ? std::sqrt(nearest) : -std::sqrt(nearest);
}

Vec2 PlanimetryPolygon::GetPointOfInaccessibility(const Polygon& polygon, float precision) {
    if (!(precision > 0))
        throw std::invalid_argument("The precision of the search must be positive");

    Vec2 min = polygon.Outer()[0], max = min;
    for (const Vec2& vertex : polygon.Outer()) {
        min = glm::min(min, vertex);
        max = glm::max(max, vertex);
    }

    Cell best = GetCentroidCell(polygon);
    const Vec2 middle = min + (max - min) / 2.0f;
    if (const Cell center(middle.x, middle.y, 0, polygon); center.D > best.D)
        best = center;

    for (std::queue<Cell> cells = FirstGrid(min, max, polygon); !cells.empty(); cells.pop()) {
        const Cell cell = cells.front();
        if (cell.D > best.D)
            best = cell;
        // With a best depth of 5 and a precision of 1, a cell whose Max is 5.9 is dropped and one
        // with 6.5 is split.
        if (cell.Max - best.D > precision) {
            const float h = cell.H / 2;
            for (const float dy : {-h, h})
                for (const float dx : {-h, h})
                    cells.emplace(cell.X + dx, cell.Y + dy, h, polygon);
        }
    }
    return {best.X, best.Y};
}

float PlanimetryPolygon::GetNearestDistanceToPolygonEdge(const Polygon& polygon, Vec2 point) {
    float nearest = std::numeric_limits<float>::max();
    for (const Ring& ring : polygon.Rings()) {
        // ForEachEdge() would silently skip an empty ring.
        if (ring.Count() == 0)
            throw std::out_of_range("The polygon has an empty ring");
        ForEachEdge(
            ring, [&](Vec2 to, Vec2 from) { nearest = std::min(nearest, Stereometry::GetSegDistSq(point, from, to)); });
    }
    return nearest;
}

Cell PlanimetryPolygon::GetCentroidCell(const Polygon& polygon) {
    const Ring& outer = polygon.Outer();
    // The cross products add up to twice the signed area, so this becomes six times it, the
    // divisor of the centroid formula: 24 or -24 for a square of side 2.
    float sixAreas = 0;
    Vec2 moment;
    ForEachEdge(outer, [&](Vec2 a, Vec2 b) {
        const float cross = a.x * b.y - a.y * b.x;
        sixAreas += 3 * cross;
        moment += (a + b) * cross;
    });
    // Without area there is no centroid to divide out, so the first vertex stands in.
    if (sixAreas == 0)
        return {outer[0].x, outer[0].y, 0, polygon};
    return {std::nearbyint(moment.x / sixAreas), std::nearbyint(moment.y / sixAreas), 0, polygon};
}

} // namespace Geometry
