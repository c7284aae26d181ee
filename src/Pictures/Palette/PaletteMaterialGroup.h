#pragma once

#include "Pictures/Palette/IPaletteMaterial.h"
#include "Platform/Runtime/OrderedMap.h"

#include <memory>
#include <optional>

namespace ColoringBook::Palette {

/// One tab of a palette.
class PaletteMaterialGroup {
public:
    using MaterialMap = Platform::OrderedMap<int, std::shared_ptr<IPaletteMaterial>>;

    explicit PaletteMaterialGroup(int id = 0, MaterialMap materials = {}) : id(id), materials(std::move(materials)) {}

    [[nodiscard]] int ID() const { return id; }
    /// By material id.
    [[nodiscard]] const MaterialMap& Materials() const { return materials; }
    MaterialMap& Materials() { return materials; }

    /// The entry that was in the middle when this was first asked, for as long as it stays. Null in an empty group.
    [[nodiscard]] std::shared_ptr<IPaletteMaterial> DefaultMaterial() const;

private:
    int id;
    MaterialMap materials;
    mutable std::optional<int> defaultID;
};

} // namespace ColoringBook::Palette
