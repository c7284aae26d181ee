#pragma once

#include "Platform/Physics/PolygonCollider.h"

#include <cstdint>
#include <limits>
#include <vector>

namespace Platform {

/// Queries over the active and enabled colliders. Their cost does not grow with the number of colliders elsewhere.
/// `layers` has one bit for each layer that is looked at.
struct Physics {
    /// The layer for nodes that queries pass over unless they ask for it.
    static constexpr int IGNORED_LAYER = 2;
    static constexpr std::uint32_t DEFAULT_LAYERS = ~(std::uint32_t{1} << IGNORED_LAYER);

    /// The colliders that contain the point, oldest first.
    static std::vector<PolygonCollider*> OverlapPoint(Vec2 point, std::uint32_t layers = DEFAULT_LAYERS);

    /// The first `limit` colliders that the circle touches: those that contain its centre, then the others from near
    /// to far. Of equals, the oldest comes first.
    static std::vector<PolygonCollider*> OverlapCircle(Vec2 center, float radius,
                                                       std::size_t limit = std::numeric_limits<std::size_t>::max(),
                                                       std::uint32_t layers = DEFAULT_LAYERS);
};

} // namespace Platform
