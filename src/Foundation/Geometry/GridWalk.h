#pragma once

#include "Platform/Runtime/Math.h"

#include <vector>

namespace Geometry {

/// The cells of a grid of unit squares, from (0, 0) to `size`, that the segment from `from` to `to` passes through,
/// in order, each once. What lies outside the grid is left out. Where the segment runs exactly through a corner, the
/// cell beside comes before the one above or below.
std::vector<Platform::Vec2i> CellsOnSegment(Platform::Vec2 from, Platform::Vec2 to, Platform::Vec2i size);

} // namespace Geometry
