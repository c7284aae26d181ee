#pragma once

#include "Pictures/Palette/IImagePalette.h"
#include "Pictures/Palette/PaletteMaterial.h"

#include <string>

namespace ColoringBook::Palette {

/// The application's palette, a JSON resource whose entries are grouped into tabs.
class LegacyPalette final : public IImagePalette {
public:
    [[nodiscard]] const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }

    /// As read, in the order of their first entries. Of two entries of a group with one id, the first is in it.
    [[nodiscard]] const GroupMap* Groups() const override { return &groups; }
    [[nodiscard]] const MaterialList& PaletteMaterials() const override { return paletteMaterials; }
    /// Null for an unknown id.
    [[nodiscard]] std::shared_ptr<IPaletteMaterial> GetMaterial(int id) const override;
    /// The default entry's color for an unknown id.
    [[nodiscard]] Platform::Color GetColor(int id) const override;
    /// The drawable materials of all entries.
    [[nodiscard]] std::vector<std::shared_ptr<Platform::Material>> Materials() const;

    /// The entry joins the list but no group, and since the palette is written group by group, it is not stored.
    void Add(std::shared_ptr<PaletteMaterial> entry);
    void Add(const Platform::Material& material, int groupID);

    void Fields(Platform::Archive& field);
    void OnBeforeSerialize();
    void OnAfterDeserialize();

private:
    std::string name;
    std::vector<std::shared_ptr<PaletteMaterial>> materials;
    GroupMap groups;
    MaterialList paletteMaterials;
};

} // namespace ColoringBook::Palette
