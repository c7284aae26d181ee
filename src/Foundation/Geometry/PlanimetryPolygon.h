#pragma once

#include "Foundation/Geometry/Polygon.h"

namespace Geometry {

/// Finds where a region's label goes and how much room it has. An empty outer ring throws std::out_of_range.
struct PlanimetryPolygon {
    /// A square of the search.
    struct Cell {
        static constexpr float Sqrt2 = 1.4142135f;

        Cell(float x, float y, float h, const Polygon& polygon);

        /// The distance to the nearest edge: negative outside, which includes the holes.
        static float PointToPolygonDist(float x, float y, const Polygon& polygon);

        float X, Y;
        float H;   ///< Half the side.
        float D;   ///< How far inside the polygon the centre lies.
        float Max; ///< No point of the cell lies further inside.
    };

    /// The point inside that is farthest from every edge, to within the precision.
    /// Throws std::invalid_argument unless the precision is positive.
    static Platform::Vec2 GetPointOfInaccessibility(const Polygon& polygon, float precision);

    /// The SQUARED distance; the largest float for a polygon without rings. Any empty ring throws.
    static float GetNearestDistanceToPolygonEdge(const Polygon& polygon, Platform::Vec2 point);

    /// The outer ring's centroid, snapped to whole units.
    static Cell GetCentroidCell(const Polygon& polygon);
};

} // namespace Geometry
