/*
 * Turns a closed outline into a signed distance field in two passes. For each edge, it lowers the
 * squared distance of nearby pixels and marks where rows cross the edge; then a sweep along each
 * row sums the marks to tell inside from outside and encodes the result. The pixel span must hold
 * size.x * size.y bytes, since the work buffers take their length from it.
 */
#include "Platform/Graphics/DistanceField.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace Platform {

namespace {

constexpr float REACH = DISTANCE_FIELD_REACH;

/// Lowers the squared distances of the pixels that the edge can reach.
void MeasureEdge(const OutlineEdge& edge, Vec2i size, std::span<float> squares) {
    const Vec2i min = glm::max(Vec2i(glm::min(edge.from, edge.to) - REACH), 0);
    const Vec2i max = glm::min(Vec2i(glm::max(edge.from, edge.to) + REACH), size - 1);
    const float dx = edge.to.x - edge.from.x, dy = edge.to.y - edge.from.y;
    for (int y = min.y; y <= max.y; ++y)
        for (int x = min.x; x <= max.x; ++x) {
            const float px = float(x) + 0.5f - edge.from.x, py = float(y) + 0.5f - edge.from.y;
            // The nearest point is held within the edge's ends. For an edge from (0, 0) to (10,
            // 0), pixel (4, 2) has its centre at (4.5, 2.5), so along is 0.45 and the square 6.25.
            const float along = Clamp01((px * dx + py * dy) / (dx * dx + dy * dy));
            const float ox = px - dx * along, oy = py - dy * along;
            float& square = squares[y * size.x + x];
            square = std::min(square, ox * ox + oy * oy);
        }
}

/// Notes, in the first pixel to the right of the edge in each row, that the winding number changes there.
void MarkCrossings(const OutlineEdge& edge, Vec2i size, std::span<int> windingSteps) {
    for (int y = 0; y < size.y; ++y) {
        const float row = float(y) + 0.5f;
        // An end exactly on the row counts as below it, so a corner shared by two edges isn't
        // counted twice. Horizontal edges never cross.
        if ((edge.from.y <= row) == (edge.to.y <= row))
            continue;
        const float crossing = Lerp(edge.from.x, edge.to.x, InverseLerp(edge.from.y, edge.to.y, row));
        // A crossing at 3.2 marks pixel 3, whose centre is 3.5; one at 3.7 marks pixel 4.
        // Crossings left of the picture move to pixel 0, because they still affect the whole row.
        if (const int x = std::max(CeilToInt(crossing - 0.5f), 0); x < size.x)
            windingSteps[y * size.x + x] += edge.to.y > edge.from.y ? 1 : -1;
    }
}

} // namespace

void PaintDistanceField(std::span<const OutlineEdge> edges, Vec2i size, std::span<std::uint8_t> pixels) {
    // Starting at the squared reach caps the distance for pixels that no edge comes near.
    std::vector<float> squares(pixels.size(), REACH * REACH);
    std::vector<int> windingSteps(pixels.size());
    for (const OutlineEdge& edge : edges) {
        MeasureEdge(edge, size, squares);
        MarkCrossings(edge, size, windingSteps);
    }

    for (int y = 0; y < size.y; ++y)
        for (int i = y * size.x, winding = 0; i < (y + 1) * size.x; ++i) {
            winding += windingSteps[i];
            const float distance = std::sqrt(squares[i]) * (winding != 0 ? 1.0f : -1.0f);
            // A distance of 4 gives 191 inside and 64 outside; the outline itself lies at the
            // middle of the range.
            pixels[i] = std::uint8_t(RoundToInt(127.5f * (1 + distance / REACH)));
        }
}

} // namespace Platform
