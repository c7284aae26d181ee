#include "Platform/Physics/PolygonCollider.h"

#include "Platform/Physics/ColliderIndex.h"
#include "Platform/Runtime/Global.h"
#include "Platform/Scene/Node.h"

#include <cmath>
#include <limits>

namespace Platform {

PolygonCollider::~PolygonCollider() {
    Unindex();
}

std::span<const Vec2> PolygonCollider::Path(int index) const {
    const std::uint32_t end = pathEnds.at(index);
    const std::uint32_t begin = index > 0 ? pathEnds[index - 1] : 0;
    return std::span(points).subspan(begin, end - begin);
}

void PolygonCollider::SetPaths(const std::vector<std::vector<Vec2>>& paths) {
    points.clear();
    pathEnds.clear();
    for (const std::vector<Vec2>& path : paths) {
        points.insert(points.end(), path.begin(), path.end());
        pathEnds.push_back(std::uint32_t(points.size()));
    }
    Reindex();
}

template <class F>
void PolygonCollider::ForEachWorldEdge(F visit) const {
    const Affine& toWorld = Owner().LocalToWorld();
    std::uint32_t begin = 0;
    for (const std::uint32_t end : pathEnds) {
        if (begin == end)
            continue;
        for (Vec2 from = toWorld.Point(points[end - 1]); begin < end; ++begin) {
            const Vec2 to = toWorld.Point(points[begin]);
            visit(from, to);
            from = to;
        }
    }
}

std::pair<Vec2, Vec2> PolygonCollider::WorldCorners() const {
    Vec2 min = Owner().LocalToWorld().Point(points.empty() ? Vec2() : points.front());
    Vec2 max = min;
    ForEachWorldEdge([&](Vec2, Vec2 corner) {
        min = glm::min(min, corner);
        max = glm::max(max, corner);
    });
    return {min, max};
}

Bounds PolygonCollider::WorldBounds() const {
    const auto [min, max] = WorldCorners();
    const float z = Owner().Position().z;
    return Bounds::FromMinMax({min, z}, {max, z});
}

bool PolygonCollider::Contains(Vec2 world) const {
    bool inside = false;
    ForEachWorldEdge([&](Vec2 low, Vec2 high) {
        // Neighbours walk their shared edge in opposite directions, and must round it alike.
        if (low.y > high.y)
            std::swap(low, high);
        if (low.y <= world.y && world.y < high.y &&
            world.x < low.x + (world.y - low.y) * (high.x - low.x) / (high.y - low.y))
            inside = !inside;
    });
    return inside;
}

float PolygonCollider::DistanceToOutline(Vec2 world) const {
    float nearest = std::numeric_limits<float>::infinity();
    ForEachWorldEdge([&](Vec2 from, Vec2 to) {
        const Vec2 edge = to - from;
        const Vec2 gap = world - Lerp(from, to, glm::dot(world - from, edge) / glm::dot(edge, edge));
        nearest = std::min(nearest, glm::dot(gap, gap));
    });
    return std::sqrt(nearest);
}

void PolygonCollider::Reindex() {
    if (ActiveAndEnabled())
        Global<ColliderIndex>().Add(*this);
}

void PolygonCollider::Unindex() {
    if (auto* index = ExistingGlobal<ColliderIndex>())
        index->Remove(*this);
}

} // namespace Platform
