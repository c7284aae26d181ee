#pragma once

#include "Platform/Physics/PolygonCollider.h"

#include <map>
#include <unordered_map>
#include <vector>

namespace Platform {

/// Finds colliders by their boxes. It is a stack of sparse grids, one for each power of two: a collider is filed in the
/// grid whose cells are a little larger than itself, so it lies in at most four cells and a cell holds few colliders.
class ColliderIndex {
public:
    /// The collider is filed at the next query, so any number of changes before it cost one filing.
    void Add(PolygonCollider& collider);
    void Remove(PolygonCollider& collider);

    /// Each collider whose box touches this one, once, in no particular order.
    std::vector<PolygonCollider*> Touching(Vec2 min, Vec2 max);

private:
    struct Entry {
        Vec2 min, max;
        PolygonCollider* collider;
    };

    class Grid {
    public:
        explicit Grid(int level);

        void Insert(const Entry& entry);
        void Erase(const Entry& entry);
        void Collect(Vec2 min, Vec2 max, std::vector<PolygonCollider*>& found) const;
        [[nodiscard]] bool Empty() const { return cells.empty(); }

    private:
        [[nodiscard]] Vec2i CellOf(Vec2 point) const;

        template <class F>
        void ForEachKey(Vec2 min, Vec2 max, F visit) const;

        double cellsPerUnit;
        std::unordered_map<std::uint64_t, std::vector<Entry>> cells;
    };

    void FilePending();

    IntrusiveList<PolygonCollider, &PolygonCollider::pendingLink> pending;
    std::map<int, Grid> grids; ///< By level: the cells of a grid are 2^level wide.
};

} // namespace Platform
