/*
 * Cuts one vertex array into rings that only view it. The points move into a shared, constant
 * vector before any ring is made, so the views stay valid in copies of the polygon. A collider's
 * paths are first flattened into the same form of points and sizes.
 */
#include "Foundation/Geometry/Polygon.h"

#include "Platform/Physics/PolygonCollider.h"

#include <stdexcept>
#include <tuple>

namespace Geometry {

using Platform::Vec2;

Ring::Ring(std::span<const Vec2> array, int offset, int count) {
    // Negative values are ruled out first, as they would become huge when converted; adding as
    // std::size_t avoids int overflow.
    if (offset < 0 || count < 0 || std::size_t(offset) + std::size_t(count) > array.size())
        throw std::out_of_range("A ring reaches beyond its vertex array");
    segment = array.subspan(offset, count);
}

Vec2 Ring::operator[](int index) const {
    if (index < 0 || index >= Count())
        throw std::out_of_range("The ring has no vertex " + std::to_string(index));
    return segment[index];
}

Polygon::Polygon(const Platform::PolygonCollider& collider)
    : Polygon(std::make_from_tuple<Polygon>(GetVertexes(collider))) {}

Polygon::Polygon(std::vector<Vec2> points, const std::vector<int>& ringSizes)
    : vertices(std::make_shared<const std::vector<Vec2>>(std::move(points))) {
    int offset = 0;
    // Sizes 4 and 3 give rings at offsets 0 and 4. Points beyond the last ring belong to none.
    for (const int size : ringSizes) {
        rings.emplace_back(*vertices, offset, size);
        offset += size;
    }
}

std::pair<std::vector<Vec2>, std::vector<int>> Polygon::GetVertexes(const Platform::PolygonCollider& collider) {
    std::vector<Vec2> points;
    std::vector<int> sizes;
    for (int i = 0; i < collider.PathCount(); ++i) {
        const std::span<const Vec2> path = collider.Path(i);
        points.insert(points.end(), path.begin(), path.end());
        sizes.push_back(int(path.size()));
    }
    return {std::move(points), std::move(sizes)};
}

} // namespace Geometry
