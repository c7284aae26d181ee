#pragma once

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <string>
#include <type_traits>

namespace Platform {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Vec2i = glm::ivec2;

inline constexpr float PI = 3.14159265f;
inline constexpr float DEGREES_TO_RADIANS = PI / 180;
inline constexpr float RADIANS_TO_DEGREES = 180 / PI;

/// Tests the low bound and then the high one, so the bounds may cross. NaN gives the low bound.
template <class T>
constexpr T Clamp(T value, std::type_identity_t<T> low, std::type_identity_t<T> high) {
    return !(value >= low) ? low : value > high ? high : value;
}

constexpr float Clamp01(float value) {
    return Clamp(value, 0, 1);
}

/// Stays between a and b.
template <class T>
constexpr T Lerp(T a, T b, float t) {
    return a + (b - a) * Clamp01(t);
}

/// Where the value lies from a (0) to b (1), clamped; 0 if they are equal.
float InverseLerp(float a, float b, float value);
float MoveTowards(float current, float target, float maxStep);
/// One step of a critically damped approach that takes about `smoothTime`.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime);

/// These saturate at the limits of int, and give 0 for NaN. Halves round to even.
int TruncateToInt(double value);
int RoundToInt(double value);
int FloorToInt(double value);
int CeilToInt(double value);

/// Equal but for rounding: within a millionth of the larger value, or, for points, within 0.00001 of each other.
bool Approximately(float a, float b);
bool Approximately(Vec2 a, Vec2 b);
bool Approximately(Vec3 a, Vec3 b);

/// An upright rectangle from its lower left corner.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    static Rect FromMinMax(Vec2 min, Vec2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }

    [[nodiscard]] Vec2 Min() const { return {x, y}; }
    [[nodiscard]] Vec2 Max() const { return {x + width, y + height}; }
    [[nodiscard]] Vec2 Size() const { return {width, height}; }
    [[nodiscard]] Vec2 Center() const { return {x + width / 2, y + height / 2}; }
    [[nodiscard]] bool Empty() const { return !(width > 0 && height > 0); }
    /// The lower and left edges are inside, the others are not.
    [[nodiscard]] bool Contains(Vec2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
    [[nodiscard]] bool Overlaps(const Rect& other) const { return !Intersection(other).Empty(); }
    [[nodiscard]] Rect Intersection(const Rect& other) const;

    bool operator==(const Rect&) const = default;
};

/// An axis-aligned box. The default is the point at the origin.
struct Bounds {
    Vec3 center;
    Vec3 extents; ///< Half the size.

    static Bounds FromMinMax(Vec3 min, Vec3 max) { return {(min + max) * 0.5f, (max - min) * 0.5f}; }

    [[nodiscard]] Vec3 Min() const { return center - extents; }
    [[nodiscard]] Vec3 Max() const { return center + extents; }
    [[nodiscard]] Vec3 Size() const { return extents * 2.0f; }
    [[nodiscard]] std::string ToString() const;
    void Encapsulate(Vec3 point) { *this = FromMinMax(glm::min(Min(), point), glm::max(Max(), point)); }
    void Encapsulate(const Bounds& box) { *this = FromMinMax(glm::min(Min(), box.Min()), glm::max(Max(), box.Max())); }

    bool operator==(const Bounds&) const = default;
};

/// A mapping of the plane: where the two unit vectors and the origin go.
struct Affine {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin;

    /// Scales, then turns counter-clockwise, then moves.
    static Affine From(Vec2 position, float degrees, Vec2 scale);

    [[nodiscard]] Vec2 Vector(Vec2 v) const { return xAxis * v.x + yAxis * v.y; }
    [[nodiscard]] Vec2 Point(Vec2 p) const { return origin + Vector(p); }
    /// A mapping that flattens the plane has no inverse, and gives the one that sends everything to the origin.
    [[nodiscard]] Affine Inverse() const;

    /// First `inner`, then this one.
    Affine operator*(const Affine& inner) const {
        return {Vector(inner.xAxis), Vector(inner.yAxis), Point(inner.origin)};
    }
    bool operator==(const Affine&) const = default;
};

} // namespace Platform

// Beside the vector types, so that Format() finds them: "(1.00, 2.00)".
namespace glm {
std::string ToString(vec2 v);
std::string ToString(vec3 v);
std::string ToString(ivec2 v);
} // namespace glm
