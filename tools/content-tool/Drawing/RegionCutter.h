#pragma once

#include "Drawing/Drawing.h"

namespace ContentTool {

/// A closed line in world units, with y upwards.
using Outline = std::vector<glm::vec2>;

struct CutRegion {
    /// The outer edge, then the holes.
    std::vector<Outline> outlines;
    std::uint32_t color = 0;
};

/// A drawing as the game needs it. Regions never touch, and the ink is the even-odd fill of all outlines together.
struct CutPicture {
    /// The side of the page in world units. At this size the numbers of large regions show without zooming in.
    static constexpr double WORLD_SIZE = 20;

    std::vector<CutRegion> regions;
    /// The outlines that bound no region: the silhouette, and the glints inside solid ink.
    std::vector<Outline> inkOutlines;
};

/// Makes a region of every visible part of every filled shape, less the lines. Parts too thin to tap join the ink.
/// Throws std::runtime_error for a shape that would be too thin even with nothing on top of it.
CutPicture CutRegions(const Drawing& drawing);

} // namespace ContentTool
