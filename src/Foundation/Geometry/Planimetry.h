#pragma once

#include "Platform/Runtime/Math.h"

#include <optional>
#include <span>

namespace Geometry {

/// Tests in the plane. A polygon is closed: its last point connects to its first.
/// A "ray" is the segment from `origin` to `direction`, which is its end point and not a vector.
struct Planimetry {
    using Vec2 = Platform::Vec2;

    /// The ends of both segments count; parallel segments never meet.
    static std::optional<Vec2> TryToIntersectRayAndSegment(Vec2 origin, Vec2 direction, Vec2 start, Vec2 end);
    /// The hit nearest to the origin. Throws std::out_of_range for an empty polygon.
    static std::optional<Vec2> TryToIntersectRayAndPolygon(std::span<const Vec2> polygon, Vec2 origin, Vec2 direction);

    /// By the even-odd rule.
    static bool IsPointInPolygon(Vec2 point, std::span<const Vec2> polygon);
    /// Whether the edge passes above or through the origin. Its left end counts and its right end does not.
    static bool IsUpwardRayIntersects(Vec2 origin, Vec2 a, Vec2 b);

    static bool IsLine(Vec2 a, Vec2 b, Vec2 c);
    /// The nearest point of the outline. Throws std::out_of_range for an empty polygon.
    static Vec2 NearestPointOnPolygon(std::span<const Vec2> polygon, Vec2 point);
};

} // namespace Geometry
