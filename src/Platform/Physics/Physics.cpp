/*
 * Answers point and circle queries by letting the shared ColliderIndex pick candidates by their
 * boxes and then putting them in a fixed order. The index gives them in no particular order, so
 * both queries sort by InstanceId, the circle query only among equal distances.
 */
#include "Platform/Physics/Physics.h"

#include "Platform/Physics/ColliderIndex.h"
#include "Platform/Runtime/Global.h"

#include <algorithm>

namespace Platform {

std::vector<PolygonCollider*> Physics::OverlapPoint(Vec2 point, std::uint32_t layers) {
    std::vector<PolygonCollider*> colliders = Global<ColliderIndex>().Containing(point, layers);
    std::ranges::sort(colliders, {}, &PolygonCollider::InstanceId);
    return colliders;
}

std::vector<PolygonCollider*> Physics::OverlapCircle(Vec2 center, float radius, std::size_t limit,
                                                     std::uint32_t layers) {
    constexpr float INSIDE = -1; // Ahead of a collider whose edge runs through the centre.
    struct Overlap {
        std::pair<float, int> distanceAndAge;
        PolygonCollider* collider;
    };

    std::vector<Overlap> overlaps;
    // The box around the circle also reaches colliders near its corners, which the distance test
    // below drops.
    for (PolygonCollider* collider :
         Global<ColliderIndex>().WithBoxTouching(center - radius, center + radius, layers)) {
        const float distance = collider->Contains(center) ? INSIDE : collider->DistanceToOutline(center);
        if (distance <= radius)
            overlaps.push_back({{distance, collider->InstanceId()}, collider});
    }
    std::ranges::sort(overlaps, {}, &Overlap::distanceAndAge);

    // The limit applies after sorting, so it keeps the nearest: of the distances 3, -1 and 1, a
    // limit of 2 keeps -1 and 1.
    std::vector<PolygonCollider*> colliders(std::min(limit, overlaps.size()));
    for (std::size_t i = 0; i < colliders.size(); ++i)
        colliders[i] = overlaps[i].collider;
    return colliders;
}

} // namespace Platform
