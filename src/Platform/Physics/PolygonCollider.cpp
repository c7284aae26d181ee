/*
 * Keeps a collider's paths in local space and tests points against them in world space. Contains,
 * DistanceToOutline and WorldCorners all walk the outline through ForEachWorldEdge, which
 * transforms the points at each call, so no world position is cached here that could go stale.
 * What must follow a change is the filing in ColliderIndex: SetPaths ends in Reindex, and
 * destruction in Unindex.
 */
#include "Platform/Physics/PolygonCollider.h"

#include "Platform/Physics/ColliderIndex.h"
#include "Platform/Runtime/Global.h"
#include "Platform/Scene/Node.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace Platform {

// The index keeps plain pointers to colliders, so this one must leave it before its memory goes.
PolygonCollider::~PolygonCollider() {
    Unindex();
}

std::span<const Vec2> PolygonCollider::Points() const {
    if (paths)
        return paths->points;
    return std::span(fewPoints).first(fewCount);
}

std::span<const Vec2> PolygonCollider::Path(int index) const {
    const int pathCount = PathCount();
    if (index < 0 || index >= pathCount)
        throw std::out_of_range("The collider has no path " + std::to_string(index));
    const std::span<const Vec2> points = Points();
    // Breaks of 4 and 9 with 12 points give the paths 0 to 3, 4 to 8 and 9 to 11. A single path
    // reads no breaks, as `paths` may then be null.
    const std::size_t begin = index > 0 ? paths->breaks[index - 1] : 0;
    const std::size_t end = index + 1 < pathCount ? paths->breaks[index] : points.size();
    return points.subspan(begin, end - begin);
}

void PolygonCollider::SetPaths(const std::vector<std::vector<Vec2>>& newPaths) {
    // Points and PathCount look at `paths` first, so an old one would hide the points kept in
    // place.
    paths.reset();
    // One empty path also counts: PathCount is then 1 with no points, whereas an empty list gives
    // 0.
    hasFewPoints = newPaths.size() == 1 && newPaths.front().size() <= FEW_POINTS;
    fewCount = 0;
    if (hasFewPoints) {
        fewCount = std::uint8_t(std::ranges::copy(newPaths.front(), fewPoints.begin()).out - fewPoints.begin());
    } else if (!newPaths.empty()) {
        paths = std::make_unique<Paths>();
        for (std::size_t index = 0; index < newPaths.size(); ++index) {
            if (index > 0)
                paths->breaks.push_back(std::uint32_t(paths->points.size()));
            paths->points.insert(paths->points.end(), newPaths[index].begin(), newPaths[index].end());
        }
    }
    Reindex();
}

template <class F>
void PolygonCollider::ForEachWorldEdge(F visit) const {
    const Affine& toWorld = Owner().LocalToWorld();
    for (int index = 0; index < PathCount(); ++index) {
        const std::span<const Vec2> path = Path(index);
        if (path.empty())
            continue;
        // Starting from the last point closes the path, and makes each point the second end of
        // exactly one edge, which WorldCorners relies on.
        Vec2 from = toWorld.Point(path.back());
        for (const Vec2& point : path) {
            const Vec2 to = toWorld.Point(point);
            visit(from, to);
            from = to;
        }
    }
}

std::pair<Vec2, Vec2> PolygonCollider::WorldCorners() const {
    const std::span<const Vec2> points = Points();
    // The box grows from a real point, since starting at zero would pull the world's origin into
    // it.
    Vec2 min = Owner().LocalToWorld().Point(points.empty() ? Vec2() : points.front());
    Vec2 max = min;
    ForEachWorldEdge([&](Vec2, Vec2 corner) {
        min = glm::min(min, corner);
        max = glm::max(max, corner);
    });
    return {min, max};
}

bool PolygonCollider::IsUprightRectangle() const {
    const std::span<const Vec2> points = Points();
    if (PathCount() != 1 || points.size() != 4)
        return false;
    const auto corner = [&](int index) { return Owner().LocalToWorld().Point(points[index]); };
    // Points 0 and 2 must be opposite corners, and the other two the remaining corners in either
    // order. For (0,0) and (2,1) those are (0,1) and (2,0). The comparison is exact, so a slight
    // tilt fails.
    const Vec2 a = corner(0), c = corner(2);
    const std::array others{corner(1), corner(3)};
    return a.x != c.x && a.y != c.y && std::ranges::is_permutation(others, std::array{Vec2(a.x, c.y), Vec2(c.x, a.y)});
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
        // Counts the edges to the right of the point; an odd number means inside. The lower end
        // counts and the upper does not, so a corner between two rising edges counts once and a
        // level edge never divides by zero. In a unit square, x = 0 is inside and x = 1 is
        // outside, where the next square begins.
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
        // Squares are compared, which leaves one root to take at the end.
        nearest = std::min(nearest, glm::dot(gap, gap));
    });
    return std::sqrt(nearest);
}

void PolygonCollider::Reindex() {
    // A disabled collider is not filed; OnEnable does that later with whatever shape it has by
    // then.
    if (ActiveAndEnabled())
        Global<ColliderIndex>().Add(*this);
}

void PolygonCollider::Unindex() {
    if (auto* index = ExistingGlobal<ColliderIndex>())
        index->Remove(*this);
}

} // namespace Platform
