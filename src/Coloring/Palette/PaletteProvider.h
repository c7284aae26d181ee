#pragma once

#include "Coloring/Palette/IPaletteManager.h"
#include "Pictures/Palette/PaletteMaterial.h"

namespace ColoringBook::Palette {

/// The palette in use, through which every color is looked up. Until it is given another, it is the application's.
class PaletteProvider {
public:
    using PrototypeMap = Platform::OrderedMap<int, std::shared_ptr<PaletteMaterial>>;

    /// The styles that the player's own colors can take, by id; none if the resource cannot be read.
    static const PrototypeMap& MaterialPrototypes();

    static const std::shared_ptr<IPaletteManager>& Palette();
    /// Both replace the manager: by one over the application's palette, or over this one.
    static void InitMaterials();
    static void InitMaterials(std::shared_ptr<IImagePalette> palette);

    static std::shared_ptr<Platform::Material> GetMaterial(int id) { return Palette()->GetMaterial(id)->Material(); }
    static std::shared_ptr<Platform::Material> GetDefaultMaterial() { return Palette()->DefaultMaterial()->Material(); }
    static Platform::Color GetColor(int id) { return Palette()->GetColor(id); }
    static int GetSerializableMaterial(int id) { return Palette()->GetSerializableMaterialID(id); }
    static int GoToNextMaterial(int active) { return Palette()->GetNextMaterialID(active); }

    static std::shared_ptr<IPaletteMaterial> GetCustomMaterialPrototype(int id) {
        return Palette()->GetCustomMaterialPrototype(id);
    }
    static void AddCustomColor(Platform::Color color, int materialID, int id) {
        Palette()->AddCustomColor(color, materialID, id);
    }
    static bool IsCustomColorPresent(int id) { return Palette()->IsCustomColorPresent(id); }
    static void ChangeCustomColor(int id, Platform::Color color) { Palette()->ChangeCustomColor(id, color); }
    static void RemoveCustomColor(int id) { Palette()->RemoveCustomColor(id); }
};

} // namespace ColoringBook::Palette
