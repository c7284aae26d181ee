#pragma once

#include "Coloring/Palette/AbstractPaletteManager.h"

#include <unordered_map>

namespace ColoringBook::Palette {

/// A manager with the player's own colors, which all managers share and every change writes to disk. Over a palette
/// that has groups, they form one more group.
class PaletteManagerCustomizable final : public AbstractPaletteManager {
public:
    static constexpr int CUSTOM_GROUP_ID = -1;

    explicit PaletteManagerCustomizable(std::shared_ptr<IImagePalette> palette);

    /// A prototype with that id comes before a palette entry.
    [[nodiscard]] std::shared_ptr<IPaletteMaterial> GetMaterial(int id) const override;
    /// An own color with that id comes before a palette entry.
    [[nodiscard]] Platform::Color GetColor(int id) const override;

    void AddCustomColor(Platform::Color color, int materialID, int id) override;
    [[nodiscard]] bool IsCustomColorPresent(int id) const override;
    /// The entry in the group keeps its old color until the group is next rebuilt.
    void ChangeCustomColor(int id, Platform::Color color) override;
    void RemoveCustomColor(int id) override;

    [[nodiscard]] int GetSerializableMaterialID(int materialID) const override;
    [[nodiscard]] std::shared_ptr<IPaletteMaterial> GetCustomMaterialPrototype(int id) const override;

private:
    void OnLegacyPaletteLoaded() override;
    void RebuildCustomMaterials();

    /// The prototype id for each palette id.
    std::unordered_map<int, int> LegacyMaterialsMap;
};

} // namespace ColoringBook::Palette
