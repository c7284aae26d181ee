#pragma once

#include "Pictures/Palette/IImagePalette.h"
#include "Pictures/Palette/PaletteMaterial.h"

namespace ColoringBook::Palette {

/// The flat palette inside a picture's data. Here a material id is a position in the list.
class ImagePalette final : public IImagePalette {
public:
    [[nodiscard]] const GroupMap* Groups() const override { return nullptr; }
    [[nodiscard]] const MaterialList& PaletteMaterials() const override { return paletteMaterials; }
    /// For authoring. Changes are stored only after Sync().
    MaterialList& PaletteMaterials() { return paletteMaterials; }
    /// Both throw std::out_of_range.
    [[nodiscard]] std::shared_ptr<IPaletteMaterial> GetMaterial(int id) const override;
    [[nodiscard]] Platform::Color GetColor(int id) const override { return GetMaterial(id)->Color(); }

    /// Makes the stored list follow PaletteMaterials().
    void Sync();

    void Fields(Platform::Archive& field);
    void OnAfterDeserialize();

private:
    std::vector<std::shared_ptr<PaletteMaterial>> materials;
    MaterialList paletteMaterials;
};

} // namespace ColoringBook::Palette
