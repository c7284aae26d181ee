#pragma once

#include "Coloring/Palette/IPaletteManager.h"

#include <optional>

namespace ColoringBook::Palette {

/// The lookups over one palette. Of two entries with one id, the first is used.
class AbstractPaletteManager : public IPaletteManager {
public:
    /// Also needed after the palette's entries were edited.
    void UpdatePalette(std::shared_ptr<IImagePalette> palette);

    /// The manager's own copy of the palette's groups.
    [[nodiscard]] const GroupMap* Groups() const override { return groups ? &*groups : nullptr; }
    /// Null if there is none.
    [[nodiscard]] const PaletteMaterialGroup* GetGroup(int id) const { return groups ? groups->Find(id) : nullptr; }
    [[nodiscard]] int LastGroupID() const override { return lastGroupID; }

    [[nodiscard]] const MaterialList& PaletteMaterials() const override { return legacyPalette->PaletteMaterials(); }
    [[nodiscard]] std::shared_ptr<IPaletteMaterial> DefaultMaterial() const override { return defaultMaterial; }
    [[nodiscard]] std::shared_ptr<IPaletteMaterial> GetMaterial(int id) const override;
    /// The palette's entry, whatever else a subclass knows by that id.
    [[nodiscard]] std::shared_ptr<IPaletteMaterial> GetColoringMaterial(int id) const;
    [[nodiscard]] Platform::Color GetColor(int id) const override { return GetColoringMaterial(id)->Color(); }
    [[nodiscard]] int GetNextMaterialID(int active) const override;

    [[nodiscard]] int GetSerializableMaterialID(int materialID) const override { return materialID; }
    [[nodiscard]] std::shared_ptr<IPaletteMaterial> GetCustomMaterialPrototype(int id) const override;

protected:
    /// No palette counts as an empty one. The subclass's constructor has to call its own OnLegacyPaletteLoaded().
    explicit AbstractPaletteManager(std::shared_ptr<IImagePalette> palette) { ParseLegacyPalette(std::move(palette)); }

    virtual void OnLegacyPaletteLoaded() {}

    PaletteMaterialGroup::MaterialMap MaterialsMap;
    std::optional<GroupMap> groups;

private:
    void ParseLegacyPalette(std::shared_ptr<IImagePalette> palette);

    std::shared_ptr<const IImagePalette> legacyPalette;
    std::shared_ptr<IPaletteMaterial> defaultMaterial;
    int lastGroupID = -1;
};

/// A manager that leaves out the player's own colors.
class PaletteManagerFixed final : public AbstractPaletteManager {
public:
    explicit PaletteManagerFixed(std::shared_ptr<IImagePalette> palette) : AbstractPaletteManager(std::move(palette)) {}

    void AddCustomColor(Platform::Color /*color*/, int /*materialID*/, int /*id*/) override {}
    [[nodiscard]] bool IsCustomColorPresent(int /*id*/) const override { return false; }
    void ChangeCustomColor(int /*id*/, Platform::Color /*color*/) override {}
    void RemoveCustomColor(int /*id*/) override {}
};

} // namespace ColoringBook::Palette
