#pragma once

#include "Platform/Runtime/Math.h"

#include <cmath>
#include <vector>

namespace Testing {

using Outline = std::vector<Platform::Vec2>;

inline Outline Square(Platform::Vec2 corner, float side) {
    return {corner, {corner.x + side, corner.y}, corner + side, {corner.x, corner.y + side}};
}

/// A wavy, concave outline around the origin, between 0.7 and 1.3 radii from it.
inline Outline Flower(float radius, int points) {
    Outline outline;
    for (int i = 0; i < points; ++i) {
        const float angle = 2 * Platform::PI * float(i) / float(points);
        outline.push_back(Platform::Vec2(std::cos(angle), std::sin(angle)) * radius * (1 + 0.3f * std::sin(9 * angle)));
    }
    return outline;
}

} // namespace Testing
