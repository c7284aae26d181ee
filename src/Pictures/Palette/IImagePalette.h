#pragma once

#include "Pictures/Palette/PaletteMaterialGroup.h"

#include <memory>
#include <vector>

namespace ColoringBook::Palette {

/// The ordered colors that a picture can be painted with.
class IImagePalette {
public:
    using GroupMap = Platform::OrderedMap<int, PaletteMaterialGroup>;
    using MaterialList = std::vector<std::shared_ptr<IPaletteMaterial>>;

    virtual ~IImagePalette() = default;

    /// By group id; null if the palette is flat.
    [[nodiscard]] virtual const GroupMap* Groups() const = 0;
    [[nodiscard]] virtual const MaterialList& PaletteMaterials() const = 0;
    [[nodiscard]] virtual std::shared_ptr<IPaletteMaterial> GetMaterial(int id) const = 0;
    [[nodiscard]] virtual Platform::Color GetColor(int id) const = 0;
};

} // namespace ColoringBook::Palette
