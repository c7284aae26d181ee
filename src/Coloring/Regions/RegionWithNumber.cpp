/*
 * Places a region's number and sizes it to the room around it. Both ways of placing it end in
 * LableAutoScale(), which measures from where the label stands, so the position has to be set
 * first.
 */
#include "Coloring/Regions/RegionWithNumber.h"

#include "Coloring/Regions/RegionLabel.h"
#include "Foundation/Geometry/PlanimetryPolygon.h"
#include "Platform/Scene/Node.h"

#include <algorithm>
#include <cmath>

namespace ColoringBook {

using namespace Platform;
using Geometry::PlanimetryPolygon;

void RegionWithNumber::AutoSetLable() {
    LableAutoPosition(Geometry::Polygon(Collider()));
}

void RegionWithNumber::LableAutoPosition(const Geometry::Polygon& polygon) {
    constexpr float PRECISION = 0.04f;
    LabelTransform().SetLocalPosition(Vec3(PlanimetryPolygon::GetPointOfInaccessibility(polygon, PRECISION), 0));
    LableAutoScale(polygon);
}

void RegionWithNumber::LableAutoScale(const Geometry::Polygon& polygon) {
    const Vec2 position = LabelTransform().Position();
    Label().SetLabelScale(
        GetLabelScaleFromDistance(PlanimetryPolygon::GetNearestDistanceToPolygonEdge(polygon, position)));
}

void RegionWithNumber::UpdateLabelPositionAndAutoScale(Vec2 position) {
    LabelTransform().SetLocalPosition(Vec3(position, 0));
    LableAutoScale(Geometry::Polygon(Collider()));
}

float RegionWithNumber::GetLabelScaleFromDistance(float squareDistance) const {
    constexpr float LARGEST = 0.05f;
    // Longer numbers are wider, so they get less per unit. A squared distance of 0.25 is 0.5
    // units: material 7 gets 0.035 and material 12 gets 0.0275. At 4, material 7 would get 0.14
    // and is cut to 0.05.
    const float perUnit = Material() < 10 ? 0.07f : Material() < 100 ? 0.055f : 0.045f;
    return std::min(LARGEST, std::sqrt(squareDistance) * perUnit);
}

} // namespace ColoringBook
