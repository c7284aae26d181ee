/*
 * Implements the scalar helpers, the rectangle, box and affine operations, and the text forms of
 * the glm vectors. The conversions to int all end in TruncateToInt(), which deals with NaN and
 * range for them.
 */
#include "Platform/Runtime/Math.h"

#include "Platform/Runtime/Format.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Platform {

float InverseLerp(float a, float b, float value) {
    // The bounds may run downwards: from 10 to 0, the value 8 gives 0.2.
    return a == b ? 0 : Clamp01((value - a) / (b - a));
}

float MoveTowards(float current, float target, float maxStep) {
    return std::abs(target - current) <= maxStep ? target : current + (target > current ? maxStep : -maxStep);
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    // The lower limit keeps omega finite when smoothTime is 0.
    const float omega = 2 / std::max(smoothTime, 0.0001f);
    const float x = omega * deltaTime;
    const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x); // Close to exp(-x).
    const float offset = current - target;
    const float drift = (velocity + omega * offset) * deltaTime;
    velocity = (velocity - omega * drift) * decay;
    const float next = target + (offset + drift) * decay;
    // Equal sides mean that the step has passed the target: from 0 towards 10, a next of 10.5
    // gives 10, at rest.
    if ((target > current) != (next > target))
        return next;
    velocity = 0;
    return target;
}

int TruncateToInt(double value) {
    using Limits = std::numeric_limits<int>;
    // Clamped while still a double, since casting one that is out of range is undefined: 3e9 gives
    // 2147483647.
    return std::isnan(value) ? 0 : int(Clamp(value, Limits::min(), Limits::max()));
}

int RoundToInt(double value) {
    return TruncateToInt(std::nearbyint(value));
}

int FloorToInt(double value) {
    return TruncateToInt(std::floor(value));
}

int CeilToInt(double value) {
    return TruncateToInt(std::ceil(value));
}

bool Approximately(float a, float b) {
    // The comparison is strict, so without the denormal term 0 and 0 would not count as equal.
    return std::abs(a - b) <
           std::max(0.000001f * std::max(std::abs(a), std::abs(b)), 8 * std::numeric_limits<float>::denorm_min());
}

bool Approximately(Vec2 a, Vec2 b) {
    return Approximately(Vec3(a, 0), Vec3(b, 0));
}

bool Approximately(Vec3 a, Vec3 b) {
    return glm::dot(a - b, a - b) < 9.9999994e-11f;
}

Rect Rect::Intersection(const Rect& other) const {
    const Vec2 min = glm::max(Min(), other.Min());
    // Raising the upper corner to min keeps the size of disjoint rectangles from going negative:
    // 0..2 and 5..6 give x 5, width 0.
    return FromMinMax(min, glm::max(min, glm::min(Max(), other.Max())));
}

std::string Bounds::ToString() const {
    return Format("Center: {0}, Extents: {1}", center, extents);
}

Affine Affine::From(Vec2 position, float degrees, Vec2 scale) {
    const float radians = degrees * DEGREES_TO_RADIANS;
    const Vec2 along = degrees == 0 ? Vec2(1, 0) : Vec2(std::cos(radians), std::sin(radians));
    // The y axis is the x direction turned by 90 degrees. Turned so itself, with scale (2, 3), the
    // axes are about (0, 2) and (-3, 0).
    return {along * scale.x, Vec2(-along.y, along.x) * scale.y, position};
}

Affine Affine::Inverse() const {
    const float determinant = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
    if (!std::isnormal(determinant))
        return {Vec2(0), Vec2(0), Vec2(0)};
    Affine inverse{Vec2(yAxis.y, -xAxis.y) / determinant, Vec2(-yAxis.x, xAxis.x) / determinant, Vec2(0)};
    // Uses the inverted axes, so they must be set first: the inverse has to send this origin back
    // to zero.
    inverse.origin = -inverse.Vector(origin);
    return inverse;
}

} // namespace Platform

std::string glm::ToString(vec2 v) {
    return Platform::Format("({0:F2}, {1:F2})", v.x, v.y);
}

std::string glm::ToString(vec3 v) {
    return Platform::Format("({0:F2}, {1:F2}, {2:F2})", v.x, v.y, v.z);
}

std::string glm::ToString(ivec2 v) {
    return Platform::Format("({0}, {1})", v.x, v.y);
}
