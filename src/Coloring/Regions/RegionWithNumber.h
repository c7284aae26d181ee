#pragma once

#include "Coloring/Regions/NumberedRegion.h"
#include "Platform/Runtime/Math.h"

namespace Geometry {
class Polygon;
}

namespace ColoringBook {

/// A region of a numbered picture. The editor has it place and size its own label.
class RegionWithNumber : public NumberedRegion {
public:
    /// Puts the label at the point farthest from the region's edges, as large as fits there.
    void AutoSetLable();
    void LableAutoPosition(const Geometry::Polygon& polygon);
    void LableAutoScale(const Geometry::Polygon& polygon);
    void UpdateLabelPositionAndAutoScale(Platform::Vec2 position);

    /// The character size at which the region's present material, as a number, fits within that squared distance.
    [[nodiscard]] float GetLabelScaleFromDistance(float squareDistance) const;
};

} // namespace ColoringBook
