#pragma once

#include "Foundation/Utility/Location/LocationProvider.h"

namespace Utility::Location {

/// Tests places against boxes of latitude and longitude.
struct ApproximateRegion {
    /// Each side holds its degrees plus SHIFT. A box whose west is not below its east spans the 180th meridian.
    struct RegionBounds {
        static constexpr float SHIFT = 180;

        constexpr RegionBounds(float north, float south, float west, float east)
            : North(north + SHIFT), South(south + SHIFT), West(west + SHIFT), East(east + SHIFT) {}

        float North, South, West, East;
    };

    static const RegionBounds russiaRegion;

    /// False while the location is unknown.
    static bool IsRussia();
    static bool InRegion(Coordinates location, const RegionBounds& bounds);

    /// These two do not shift their argument: they compare it with the sides as they are held.
    static bool LatitudeInRegion(float lat, const RegionBounds& bounds);
    static bool LongitudeInRegion(float lon, const RegionBounds& bounds);
};

} // namespace Utility::Location
