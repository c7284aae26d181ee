/*
 * Holds two shared things, the prototypes and the manager in use, each made when first needed.
 * Every static lookup in the class goes through Palette(), so replacing the manager with
 * InitMaterials() redirects all of them at once.
 */
#include "Coloring/Palette/PaletteProvider.h"

#include "Coloring/Palette/PaletteManagerCustomizable.h"
#include "Core/ApplicationSupport/ApplicationSettingsProvider.h"
#include "Foundation/Utility/Serialization/JSON.h"
#include "Pictures/Palette/PaletteMaterialPrototypeList.h"
#include "Platform/Runtime/Global.h"

namespace ColoringBook::Palette {

using ApplicationSupport::ApplicationSettingsProvider;

namespace {

struct Prototypes {
    Prototypes() {
        // If reading fails, byID stays empty and lookups of a prototype fall back to the default
        // material.
        Platform::Guarded([&] {
            byID = Utility::Serialization::JSON::FromTextAsset<PaletteMaterialPrototypeList>(
                       ApplicationSupport::ApplicationSettings::MaterialPrototypesPath(), "MaterialPrototypes")
                       .GetDictionary();
        });
    }

    PaletteProvider::PrototypeMap byID;
};

struct ManagerInUse {
    std::shared_ptr<IPaletteManager> paletteManager;
};

} // namespace

const PaletteProvider::PrototypeMap& PaletteProvider::MaterialPrototypes() {
    return Platform::Global<Prototypes>().byID;
}

const std::shared_ptr<IPaletteManager>& PaletteProvider::Palette() {
    // A reference to the stored pointer, not a copy, so after InitMaterials() it shows the new
    // manager.
    const auto& manager = Platform::Global<ManagerInUse>().paletteManager;
    if (!manager)
        InitMaterials();
    return manager;
}

void PaletteProvider::InitMaterials() {
    InitMaterials(ApplicationSettingsProvider::Palette());
}

void PaletteProvider::InitMaterials(std::shared_ptr<IImagePalette> palette) {
    // The new manager's constructor already asks for MaterialPrototypes(). It must not ask for
    // Palette(), which would find no manager yet on first use and start building another.
    Platform::Global<ManagerInUse>().paletteManager = std::make_shared<PaletteManagerCustomizable>(std::move(palette));
}

} // namespace ColoringBook::Palette
