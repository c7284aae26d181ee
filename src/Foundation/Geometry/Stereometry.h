#pragma once

#include "Platform/Runtime/Math.h"

namespace Geometry {

/// Distances to line segments.
struct Stereometry {
    static Platform::Vec3 NearestPointOnFiniteLine(Platform::Vec3 start, Platform::Vec3 end, Platform::Vec3 point);
    /// The squared distance from p to the segment from a to b.
    static float GetSegDistSq(Platform::Vec2 p, Platform::Vec2 a, Platform::Vec2 b);
};

} // namespace Geometry
