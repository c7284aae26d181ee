#pragma once

#include "Platform/Runtime/Math.h"

#include <memory>
#include <span>
#include <utility>
#include <vector>

namespace Platform {
class PolygonCollider;
}

namespace Geometry {

/// A closed outline: a view of vertices that something else owns. The last one connects to the first.
class Ring {
public:
    /// Yields each vertex once, in order.
    struct RingEnumerator {
        using value_type = Platform::Vec2;
        using difference_type = int;

        const Platform::Vec2& operator*() const { return segment[enumeratroIndex]; }
        RingEnumerator operator++(int) { return {enumeratroIndex++, segment}; }
        RingEnumerator& operator++() {
            ++enumeratroIndex;
            return *this;
        }
        bool operator==(const RingEnumerator& other) const { return enumeratroIndex == other.enumeratroIndex; }

        int enumeratroIndex = 0;
        std::span<const Platform::Vec2> segment;
    };

    explicit Ring(std::span<const Platform::Vec2> array) : segment(array) {}
    /// Throws std::out_of_range if the part does not lie within the array.
    Ring(std::span<const Platform::Vec2> array, int offset, int count);

    [[nodiscard]] int Count() const { return int(segment.size()); }
    /// Throws std::out_of_range.
    Platform::Vec2 operator[](int index) const;

    [[nodiscard]] RingEnumerator begin() const { return {0, segment}; }
    [[nodiscard]] RingEnumerator end() const { return {Count(), segment}; }

private:
    std::span<const Platform::Vec2> segment;
};

/// A polygon with holes: the first ring is the outer outline. Copies share their vertices.
class Polygon {
public:
    /// One ring for each path.
    explicit Polygon(const Platform::PolygonCollider& collider);
    /// Cuts the points into rings of these sizes.
    Polygon(std::vector<Platform::Vec2> points, const std::vector<int>& ringSizes);

    /// The points of all the collider's paths in a row, and how many each path has.
    static std::pair<std::vector<Platform::Vec2>, std::vector<int>>
    GetVertexes(const Platform::PolygonCollider& collider);

    [[nodiscard]] const std::vector<Ring>& Rings() const { return rings; }
    /// Throws std::out_of_range if there are no rings.
    [[nodiscard]] const Ring& Outer() const { return rings.at(0); }
    [[nodiscard]] std::span<const Ring> Inners() const { return std::span(rings).subspan(rings.empty() ? 0 : 1); }

private:
    std::shared_ptr<const std::vector<Platform::Vec2>> vertices;
    std::vector<Ring> rings;
};

} // namespace Geometry
