#include "Foundation/Geometry/Stereometry.h"

namespace Geometry {

using Platform::Vec2;
using Platform::Vec3;

Vec3 Stereometry::NearestPointOnFiniteLine(Vec3 start, Vec3 end, Vec3 point) {
    const float length = glm::distance(start, end);
    if (length == 0)
        return start;
    const Vec3 direction = (end - start) / length;
    return start + direction * Platform::Clamp(glm::dot(point - start, direction), 0, length);
}

float Stereometry::GetSegDistSq(Vec2 p, Vec2 a, Vec2 b) {
    const Vec2 segment = b - a;
    const float lengthSquared = glm::dot(segment, segment);
    const float t = lengthSquared > 0 ? glm::dot(p - a, segment) / lengthSquared : 0;
    const Vec2 gap = p - (t > 1 ? b : t > 0 ? a + segment * t : a);
    return glm::dot(gap, gap);
}

} // namespace Geometry
