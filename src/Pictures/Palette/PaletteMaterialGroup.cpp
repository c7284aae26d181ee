/*
 * Picks a group's default entry and remembers its id, choosing again once that id has left the
 * map.
 */
#include "Pictures/Palette/PaletteMaterialGroup.h"

namespace ColoringBook::Palette {

std::shared_ptr<IPaletteMaterial> PaletteMaterialGroup::DefaultMaterial() const {
    if (materials.empty())
        return nullptr;
    // Of 4 entries, (4 - 1) / 2 = 1 picks the second; of 5, index 2 is the exact middle.
    if (!defaultID || !materials.Contains(*defaultID))
        defaultID = materials.begin()[(materials.size() - 1) / 2].first;
    return materials.At(*defaultID);
}

} // namespace ColoringBook::Palette
