#pragma once

#include "Platform/Runtime/Handle.h"
#include "Platform/Runtime/OrderedMap.h"

#include <span>
#include <vector>

namespace Platform {
class PolygonCollider;
}

namespace ColoringBook {

class NumberedRegion;

/// Finds numbered regions by id, by collider and by target color, and keeps count of the finished ones, all in constant
/// time. The regions belong to the scene.
class ImageRegionsIndex {
public:
    /// The regions of one target color, in load order.
    struct ColorGroup {
        [[nodiscard]] bool Done() const { return finished == int(regions.size()); }
        [[nodiscard]] float Progress() const { return float(finished) / float(regions.size()); }

        std::vector<Platform::Handle<NumberedRegion>> regions;
        int finished = 0;
    };

    /// Throws std::invalid_argument if its id is there already.
    void AddRegion(NumberedRegion& region);
    /// Must be told whenever a region's material changes. A region that was never added is ignored.
    void Recount(const NumberedRegion& region);
    void Clear() { *this = {}; }
    void Reserve(int regionCount) { byID.reserve(regionCount); }

    // These give null where there is none.
    [[nodiscard]] NumberedRegion* TryToGetByID(int id) const;
    [[nodiscard]] NumberedRegion* ByCollider(const Platform::PolygonCollider* collider) const;
    [[nodiscard]] NumberedRegion* GetNextUncolored(int color) const;

    /// The colors in the order in which they first occur.
    [[nodiscard]] const Platform::OrderedMap<int, ColorGroup>& ByColor() const { return byColor; }
    [[nodiscard]] std::span<const Platform::Handle<NumberedRegion>> GetAllByColor(int color) const;
    [[nodiscard]] bool AllFinished() const { return unfinished == 0; }

private:
    struct Entry {
        Platform::Handle<NumberedRegion> region;
        int color = 0;
        bool finished = false;
    };

    std::vector<Entry> byID;
    Platform::OrderedMap<int, ColorGroup> byColor;
    int unfinished = 0;
};

} // namespace ColoringBook
