#pragma once

#include "Platform/Runtime/Math.h"

#include <cstdint>
#include <vector>

namespace Geometry::MeshGeometry {

/// What filling outlines will cost the tessellator, whose time grows with the square of their size where they are
/// tangled. Its sweep passes every edge that spans the place where another begins; it walks an edge again for each
/// edge that crosses it; and where an outline turns back across the sweep, it walks the outline.
struct TessellationWork {
    std::uint64_t overlaps = 0;  ///< Pairs of edges whose x ranges overlap.
    std::uint64_t crossings = 0; ///< Pairs of edges that cross or touch, neighbours in an outline aside.
    std::uint64_t crowding = 0;  ///< The sum over the edges of the square of their crossings.
    std::uint64_t turning = 0;   ///< The sum over the outlines of their turns in x times their points.

    /// The time that the tessellator is expected to take, from its measured pace.
    [[nodiscard]] double Seconds() const {
        return (7.0 * double(overlaps) + 30.0 * double(crowding) + 5.0 * double(turning)) * 1e-9;
    }

    /// Counts only until Seconds() passes `limit`, so that it costs no more than a small part of that time. Throws
    /// std::invalid_argument for a point that is not finite.
    static TessellationWork Measure(const std::vector<std::vector<Platform::Vec2>>& contours, double limit);
};

} // namespace Geometry::MeshGeometry
