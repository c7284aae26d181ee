/*
 * Carries a palette between two lists: a typed one that is stored and an interface one that
 * callers see.
 */
#include "Pictures/Palette/ImagePalette.h"

#include "Platform/Storage/Archive.h"

namespace ColoringBook::Palette {

std::shared_ptr<IPaletteMaterial> ImagePalette::GetMaterial(int id) const {
    // A negative id turns into a huge index and so also throws.
    return paletteMaterials.at(id);
}

void ImagePalette::Sync() {
    materials.clear();
    for (const auto& entry : paletteMaterials)
        materials.push_back(std::dynamic_pointer_cast<PaletteMaterial>(entry));
}

void ImagePalette::Fields(Platform::Archive& field) {
    field("materials", materials);
}

void ImagePalette::OnAfterDeserialize() {
    paletteMaterials.assign(materials.begin(), materials.end());
}

} // namespace ColoringBook::Palette
