#pragma once

#include "Platform/Runtime/Math.h"

namespace Platform {

enum class Axis { Horizontal, Vertical };

constexpr Axis Across(Axis axis) {
    return axis == Axis::Horizontal ? Axis::Vertical : Axis::Horizontal;
}

inline float& Along(Vec2& vector, Axis axis) {
    return vector[int(axis)];
}

inline float Along(const Vec2& vector, Axis axis) {
    return vector[int(axis)];
}

enum class Alignment { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

/// The point of the unit square that an alignment names, with y up: TopLeft is (0, 1).
inline Vec2 UnitPoint(Alignment alignment) {
    return {float(int(alignment) % 3) / 2, 1 - float(int(alignment) / 3) / 2};
}

/// Distances inward from the four edges of a rectangle.
struct Insets {
    float left = 0, right = 0, top = 0, bottom = 0;

    /// The left or the top one: layouts run from the top left.
    [[nodiscard]] float Leading(Axis axis) const { return axis == Axis::Horizontal ? left : top; }
    [[nodiscard]] float Sum(Axis axis) const { return axis == Axis::Horizontal ? left + right : top + bottom; }

    bool operator==(const Insets&) const = default;
};

} // namespace Platform
