#include "Foundation/Geometry/MeshGeometry/TessellationWork.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace Geometry::MeshGeometry {
namespace {

struct Edge {
    Platform::Vec2 a, b;
    float xMin, xMax, yMin, yMax;
    std::uint32_t contour, index, last; ///< `last` is the index of the contour's closing edge.
    std::uint32_t crossings = 0;
};

/// Exact for the differences of floats that are not far apart, and near enough for the others.
double Orientation(glm::dvec2 a, glm::dvec2 b, glm::dvec2 c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

bool Neighbours(const Edge& e, const Edge& f) {
    if (e.contour != f.contour)
        return false;
    const auto [low, high] = std::minmax(e.index, f.index);
    return high - low == 1 || (low == 0 && high == e.last);
}

/// Whether two edges whose boxes overlap share a point.
bool Meet(const Edge& e, const Edge& f) {
    const double o1 = Orientation(e.a, e.b, f.a), o2 = Orientation(e.a, e.b, f.b);
    const double o3 = Orientation(f.a, f.b, e.a), o4 = Orientation(f.a, f.b, e.b);
    return o1 * o2 <= 0 && o3 * o4 <= 0;
}

/// How often the outline turns from going right to going left, or back.
std::uint64_t TurnsInX(const std::vector<Platform::Vec2>& contour) {
    std::uint64_t turns = 0;
    int heading = 0;
    for (std::size_t i = 0; i < contour.size(); ++i) {
        const float dx = contour[(i + 1) % contour.size()].x - contour[i].x;
        const int now = (dx > 0) - (dx < 0);
        turns += now != 0 && heading != 0 && now != heading;
        heading = now == 0 ? heading : now;
    }
    return turns;
}

std::vector<Edge> EdgesOf(const std::vector<std::vector<Platform::Vec2>>& contours) {
    std::vector<Edge> edges;
    for (std::uint32_t c = 0; c < contours.size(); ++c) {
        const std::vector<Platform::Vec2>& contour = contours[c];
        if (contour.size() < 3) // As the tessellator, which skips them.
            continue;
        const auto last = std::uint32_t(contour.size() - 1);
        for (std::uint32_t i = 0; i <= last; ++i) {
            if (!std::isfinite(contour[i].x) || !std::isfinite(contour[i].y))
                throw std::invalid_argument("An outline has a point that is not finite");
            const Platform::Vec2 a = contour[i], b = contour[i == last ? 0 : i + 1];
            edges.push_back(
                {a, b, std::min(a.x, b.x), std::max(a.x, b.x), std::min(a.y, b.y), std::max(a.y, b.y), c, i, last});
        }
    }
    std::ranges::sort(edges, {}, &Edge::xMin);
    return edges;
}

} // namespace

TessellationWork TessellationWork::Measure(const std::vector<std::vector<Platform::Vec2>>& contours, double limit) {
    TessellationWork work;
    for (const std::vector<Platform::Vec2>& contour : contours)
        if (contour.size() >= 3)
            work.turning += TurnsInX(contour) * contour.size();
    if (work.Seconds() > limit)
        return work;

    std::vector<Edge> edges = EdgesOf(contours);
    // The edges that begin within each edge's x range come after it.
    std::vector<float> starts(edges.size());
    std::ranges::transform(edges, starts.begin(), &Edge::xMin);
    std::vector<std::size_t> ends(edges.size());
    for (std::size_t i = 0; i < edges.size(); ++i) {
        ends[i] = std::size_t(std::ranges::upper_bound(starts, edges[i].xMax) - starts.begin());
        work.overlaps += ends[i] - i - 1;
    }
    for (std::size_t i = 0; i < edges.size() && work.Seconds() <= limit; ++i) {
        Edge& e = edges[i];
        for (std::size_t j = i + 1; j < ends[i]; ++j) {
            Edge& f = edges[j];
            if (f.yMin > e.yMax || f.yMax < e.yMin || Neighbours(e, f) || !Meet(e, f))
                continue;
            ++work.crossings;
            // (k + 1)² - k² for each of the two.
            work.crowding += 2 * std::uint64_t(e.crossings++) + 1;
            work.crowding += 2 * std::uint64_t(f.crossings++) + 1;
        }
    }
    return work;
}

} // namespace Geometry::MeshGeometry
