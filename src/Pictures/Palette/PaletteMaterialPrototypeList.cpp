/*
 * Reads and writes a list of palette entries and indexes it by id; the map shares its entries with
 * the list, so a change to one shows in both.
 */
#include "Pictures/Palette/PaletteMaterialPrototypeList.h"

#include "Platform/Storage/Archive.h"

namespace ColoringBook::Palette {

Platform::OrderedMap<int, std::shared_ptr<PaletteMaterial>> PaletteMaterialPrototypeList::GetDictionary() const {
    Platform::OrderedMap<int, std::shared_ptr<PaletteMaterial>> byID;
    for (const auto& entry : materials)
        byID.Add(entry->ID(), entry);
    return byID;
}

void PaletteMaterialPrototypeList::Fields(Platform::Archive& field) {
    field("materials", materials);
}

} // namespace ColoringBook::Palette
