#pragma once

#include "Platform/Physics/PolygonCollider.h"

#include <map>
#include <unordered_map>
#include <vector>

namespace Platform {

/// Finds colliders by their boxes. It is a stack of sparse grids, one for each power of two: a collider is filed in the
/// grid whose cells are somewhat larger than itself, so it lies in at most four cells and a cell holds few colliders.
class ColliderIndex : public Tracked {
public:
    ColliderIndex();

    /// The collider is filed at the next query, or late in the frame, so any number of changes cost one filing.
    void Add(PolygonCollider& collider);
    void Remove(PolygonCollider& collider);

    // These give each collider on the layers once, in no particular order.
    std::vector<PolygonCollider*> Containing(Vec2 point, std::uint32_t layers);
    std::vector<PolygonCollider*> WithBoxTouching(Vec2 min, Vec2 max, std::uint32_t layers);

private:
    /// Enough to find a pixel picture's cell without reading the collider, its node or its points.
    struct Entry {
        Vec2 min, max;
        PolygonCollider* collider;
        std::uint32_t layerBit;
        bool fillsBox;
    };

    class Grid {
    public:
        explicit Grid(int level);

        void Insert(const Entry& entry);
        void Erase(const Entry& entry);
        template <class F>
        void ForEachTouching(Vec2 min, Vec2 max, F visit) const;
        [[nodiscard]] bool Empty() const { return cells.empty(); }

    private:
        [[nodiscard]] Vec2i CellOf(Vec2 point) const;

        template <class F>
        void ForEachKey(Vec2 min, Vec2 max, F visit) const;

        double cellsPerUnit;
        std::unordered_map<std::uint64_t, std::vector<Entry>> cells;
    };

    void FilePending();

    template <class F>
    std::vector<PolygonCollider*> Search(Vec2 min, Vec2 max, std::uint32_t layers, F accept);

    IntrusiveList<PolygonCollider, &PolygonCollider::pendingLink> pending;
    std::map<int, Grid> grids; ///< By level: the cells of a grid are 2^level wide.
};

} // namespace Platform
