#pragma once

#include "Platform/Runtime/Math.h"

#include <cstdint>
#include <span>

namespace Platform {

/// The pixels of a distance field that stand for an em, and how far from the outline it measures.
inline constexpr int DISTANCE_FIELD_EM = 96;
inline constexpr int DISTANCE_FIELD_REACH = 8;

/// A straight piece of a closed outline, in pixels.
struct OutlineEdge {
    Vec2 from;
    Vec2 to;
};

/// Gives each pixel its distance to the outline: 0 far outside, 255 far inside (by the non-zero winding rule).
void PaintDistanceField(std::span<const OutlineEdge> edges, Vec2i size, std::span<std::uint8_t> pixels);

} // namespace Platform
