/*
 * Turns a palette into what the lookups need: a map by id, a default material, the group count and
 * an own copy of the groups. UpdatePalette() fills all of these before it calls the subclass's
 * hook, which may therefore read them.
 */
#include "Coloring/Palette/AbstractPaletteManager.h"

#include "Foundation/Utility/Logs/DebugLog.h"
#include "Pictures/Palette/ImagePalette.h"

#include <set>

namespace ColoringBook::Palette {

using Utility::Logs::DebugLog;

void AbstractPaletteManager::UpdatePalette(std::shared_ptr<IImagePalette> palette) {
    ParseLegacyPalette(std::move(palette));
    OnLegacyPaletteLoaded();
}

void AbstractPaletteManager::ParseLegacyPalette(std::shared_ptr<IImagePalette> palette) {
    // Never null from here on, which PaletteMaterials() relies on.
    legacyPalette = palette ? std::move(palette) : std::make_shared<ImagePalette>();
    const MaterialList& entries = legacyPalette->PaletteMaterials();
    defaultMaterial = entries.empty() ? PaletteMaterial::DefaultMaterial() : entries.front();

    MaterialsMap.Clear();
    std::set<int> groupIDs;
    for (const auto& entry : entries) {
        if (!MaterialsMap.Add(entry->ID(), entry))
            DebugLog::LogWarningFormat("The palette has two entries with id {0}", entry->ID());
        groupIDs.insert(entry->GroupID());
    }
    // This counts distinct groups and is not the highest id: group ids 0, 4 and 4 give 1, and an
    // empty palette gives -1.
    lastGroupID = int(groupIDs.size()) - 1;

    const GroupMap* paletteGroups = legacyPalette->Groups();
    // The copy is replaced whole, so a group that a subclass added is gone until its hook adds it
    // again.
    groups = paletteGroups ? std::optional(*paletteGroups) : std::nullopt;
}

std::shared_ptr<IPaletteMaterial> AbstractPaletteManager::GetColoringMaterial(int id) const {
    const auto* entry = MaterialsMap.Find(id);
    return entry ? *entry : defaultMaterial;
}

std::shared_ptr<IPaletteMaterial> AbstractPaletteManager::GetMaterial(int id) const {
    return GetColoringMaterial(id);
}

std::shared_ptr<IPaletteMaterial> AbstractPaletteManager::GetCustomMaterialPrototype(int id) const {
    return GetColoringMaterial(id);
}

int AbstractPaletteManager::GetNextMaterialID(int active) const {
    // Takes the first greater id, not the nearest: for ids in the order 1, 5, 3, an active 2 gives
    // 5.
    for (int id : MaterialsMap.Keys())
        if (id > active)
            return id;
    return 0;
}

} // namespace ColoringBook::Palette
