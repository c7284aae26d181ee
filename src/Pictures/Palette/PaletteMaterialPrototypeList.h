#pragma once

#include "Pictures/Palette/PaletteMaterial.h"
#include "Platform/Runtime/OrderedMap.h"

#include <memory>
#include <vector>

namespace ColoringBook::Palette {

/// The styles that a color of the player's own can take, a JSON resource.
struct PaletteMaterialPrototypeList {
    std::vector<std::shared_ptr<PaletteMaterial>> materials;

    /// By id, in list order. Of two entries with one id, the first is in it.
    [[nodiscard]] Platform::OrderedMap<int, std::shared_ptr<PaletteMaterial>> GetDictionary() const;

    void Fields(Platform::Archive& field);
};

} // namespace ColoringBook::Palette
