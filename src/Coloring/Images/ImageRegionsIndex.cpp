/*
 * Holds the same regions in a vector indexed by id and in groups by target color, with finished
 * counts that must agree. AddRegion enters a region as unfinished and leaves the correction to
 * Recount, which applies only the difference from the state it last saw, so repeated calls change
 * nothing.
 */
#include "Coloring/Images/ImageRegionsIndex.h"

#include "Coloring/Regions/NumberedRegion.h"
#include "Platform/Runtime/Format.h"
#include "Platform/Scene/Node.h"

#include <stdexcept>

namespace ColoringBook {

void ImageRegionsIndex::AddRegion(NumberedRegion& region) {
    if (TryToGetByID(int(region.ID())))
        throw std::invalid_argument(Platform::Format("Region {0} is indexed already", region.ID()));
    // Ids may come in any order and with gaps; a skipped id keeps an entry with an empty handle.
    if (region.ID() >= byID.size())
        byID.resize(region.ID() + 1);

    byID[region.ID()] = {.region = region, .color = region.TargetMaterial()};
    byColor[region.TargetMaterial()].regions.emplace_back(region);
    ++unfinished;
    Recount(region);
}

void ImageRegionsIndex::Recount(const NumberedRegion& region) {
    if (TryToGetByID(int(region.ID())) != &region)
        return;
    Entry& entry = byID[region.ID()];
    // The gain is 1, 0 or -1. A region that becomes finished gives 1 - 0 = 1: its group's count
    // rises by one and the unfinished total falls by one.
    const int gain = int(region.Finished()) - int(entry.finished);
    entry.finished = region.Finished();
    // Uses the color remembered on adding, because that is the group that holds the region.
    byColor.At(entry.color).finished += gain;
    unfinished -= gain;
}

NumberedRegion* ImageRegionsIndex::TryToGetByID(int id) const {
    return id >= 0 && id < std::ssize(byID) ? byID[id].region.Get() : nullptr;
}

NumberedRegion* ImageRegionsIndex::ByCollider(const Platform::PolygonCollider* collider) const {
    // A region shares its node with its collider, which saves a map with an entry for every cell.
    NumberedRegion* region = collider ? collider->Owner().Get<NumberedRegion>() : nullptr;
    // Compares the region itself, as one that was never added may have the id of one that was.
    return region && TryToGetByID(int(region->ID())) == region ? region : nullptr;
}

std::span<const Platform::Handle<NumberedRegion>> ImageRegionsIndex::GetAllByColor(int color) const {
    if (const ColorGroup* group = byColor.Find(color))
        return group->regions;
    return {};
}

NumberedRegion* ImageRegionsIndex::GetNextUncolored(int color) const {
    for (const auto& region : GetAllByColor(color))
        if (!region->Finished())
            return region.Get();
    return nullptr;
}

} // namespace ColoringBook
