#include "Foundation/Geometry/Planimetry.h"

#include "Foundation/Geometry/Stereometry.h"

#include <stdexcept>

namespace Geometry {

using Platform::Vec2;
using Platform::Vec3;

namespace {

float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

/// Of the points that the edges offer, the one nearest to the target. A tie keeps the earlier edge.
template <class F>
std::optional<Vec2> NearestOffer(std::span<const Vec2> polygon, Vec2 target, F offerOfEdge) {
    if (polygon.empty())
        throw std::out_of_range("The polygon has no points");
    const auto squaredDistance = [target](Vec2 point) { return glm::dot(point - target, point - target); };
    std::optional<Vec2> nearest;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const std::optional<Vec2> offer = offerOfEdge(polygon[i], polygon[(i + 1) % polygon.size()]);
        if (offer && (!nearest || squaredDistance(*offer) < squaredDistance(*nearest)))
            nearest = offer;
    }
    return nearest;
}

} // namespace

std::optional<Vec2> Planimetry::TryToIntersectRayAndSegment(Vec2 origin, Vec2 direction, Vec2 start, Vec2 end) {
    const Vec2 ray = direction - origin;
    const Vec2 segment = end - start;
    const float denominator = Cross(ray, segment);
    if (denominator == 0)
        return std::nullopt;
    const float alongSegment = Cross(ray, origin - start) / denominator;
    const float alongRay = Cross(segment, origin - start) / denominator;
    if (alongSegment >= 0 && alongSegment <= 1 && alongRay >= 0 && alongRay <= 1)
        return origin + ray * alongRay;
    return std::nullopt;
}

std::optional<Vec2> Planimetry::TryToIntersectRayAndPolygon(std::span<const Vec2> polygon, Vec2 origin,
                                                            Vec2 direction) {
    return NearestOffer(polygon, origin, [&](Vec2 start, Vec2 end) {
        return TryToIntersectRayAndSegment(origin, direction, start, end);
    });
}

bool Planimetry::IsPointInPolygon(Vec2 point, std::span<const Vec2> polygon) {
    bool inside = false;
    for (std::size_t i = 0, previous = polygon.size() - 1; i < polygon.size(); previous = i++)
        inside ^= IsUpwardRayIntersects(point, polygon[previous], polygon[i]);
    return inside;
}

bool Planimetry::IsUpwardRayIntersects(Vec2 origin, Vec2 a, Vec2 b) {
    if (a.x > b.x)
        std::swap(a, b);
    if (!(a.x <= origin.x && origin.x < b.x))
        return false;
    // The edge passes above when its ends lie within 180 degrees of each other, measured through straight up. The sign
    // of the cross product says the same, and stays exact where two rounded angles would not add up.
    return Cross(b - origin, a - origin) >= 0;
}

bool Planimetry::IsLine(Vec2 a, Vec2 b, Vec2 c) {
    return Platform::Approximately(a.x * (b.y - c.y) + b.x * (c.y - a.y) + c.x * (a.y - b.y), 0);
}

Vec2 Planimetry::NearestPointOnPolygon(std::span<const Vec2> polygon, Vec2 point) {
    return *NearestOffer(polygon, point, [&](Vec2 start, Vec2 end) {
        return Vec2(Stereometry::NearestPointOnFiniteLine(Vec3(start, 0), Vec3(end, 0), Vec3(point, 0)));
    });
}

} // namespace Geometry
