/*
 * Looks up palette entries by id and converts between the stored flat list and the groups. After
 * reading, the groups and the public list are built from the flat list; before writing, the flat
 * list is built again from the groups.
 */
#include "Pictures/Palette/LegacyPalette.h"

#include "Platform/Storage/Archive.h"

#include <algorithm>

namespace ColoringBook::Palette {

std::shared_ptr<IPaletteMaterial> LegacyPalette::GetMaterial(int id) const {
    // Ids are searched across all groups, and the first match wins.
    const auto found = std::ranges::find(materials, id, &PaletteMaterial::ID);
    return found == materials.end() ? nullptr : *found;
}

Platform::Color LegacyPalette::GetColor(int id) const {
    const auto entry = GetMaterial(id);
    return entry ? entry->Color() : PaletteMaterial::DefaultMaterial()->Color();
}

std::vector<std::shared_ptr<Platform::Material>> LegacyPalette::Materials() const {
    std::vector<std::shared_ptr<Platform::Material>> drawable;
    for (const auto& entry : materials)
        drawable.push_back(entry->Material());
    return drawable;
}

void LegacyPalette::Add(std::shared_ptr<PaletteMaterial> entry) {
    // Copies the pointer before the next line moves it away.
    paletteMaterials.push_back(entry);
    materials.push_back(std::move(entry));
}

void LegacyPalette::Add(const Platform::Material& material, int groupID) {
    Add(std::make_shared<PaletteMaterial>(material, groupID));
}

void LegacyPalette::Fields(Platform::Archive& field) {
    field("name", name);
    field("materials", materials);
}

void LegacyPalette::OnBeforeSerialize() {
    materials.clear();
    for (const PaletteMaterialGroup& group : groups.Values())
        for (const auto& entry : group.Materials().Values())
            materials.push_back(std::static_pointer_cast<PaletteMaterial>(entry));
}

void LegacyPalette::OnAfterDeserialize() {
    groups.Clear();
    for (const auto& entry : materials) {
        // Runs for each entry and relies on a group that exists being kept: group ids 2, 1, 2 give
        // two groups, 2 and then 1.
        groups.Add(entry->GroupID(), PaletteMaterialGroup(entry->GroupID()));
        groups.At(entry->GroupID()).Materials().Add(entry->ID(), entry);
    }
    paletteMaterials.assign(materials.begin(), materials.end());
}

} // namespace ColoringBook::Palette
