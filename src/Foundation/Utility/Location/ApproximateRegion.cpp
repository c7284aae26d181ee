#include "Foundation/Utility/Location/ApproximateRegion.h"

namespace Utility::Location {

constinit const ApproximateRegion::RegionBounds ApproximateRegion::russiaRegion{81.84308f, 41.18527f, 19.63861f,
                                                                                -169.017f};

bool ApproximateRegion::IsRussia() {
    return LocationProvider::Enabled() && InRegion(LocationProvider::LocationInfo(), russiaRegion);
}

bool ApproximateRegion::InRegion(Coordinates location, const RegionBounds& bounds) {
    return LatitudeInRegion(location.latitude + RegionBounds::SHIFT, bounds) &&
           LongitudeInRegion(location.longitude + RegionBounds::SHIFT, bounds);
}

bool ApproximateRegion::LatitudeInRegion(float lat, const RegionBounds& bounds) {
    return bounds.South <= lat && lat <= bounds.North;
}

bool ApproximateRegion::LongitudeInRegion(float lon, const RegionBounds& bounds) {
    if (bounds.West < bounds.East)
        return bounds.West <= lon && lon <= bounds.East;
    return lon < bounds.East || lon > bounds.West;
}

} // namespace Utility::Location
