/*
 * Lays the player's own colors over the palette's lookups. They live in one UserPalette shared by
 * all managers, and the custom group is only a copy of them made for display. Adding and removing
 * therefore change the shared palette first, save it, and then rebuild the group from it.
 * Prototypes, found through PaletteProvider, supply the style in which a color is drawn.
 */
#include "Coloring/Palette/PaletteManagerCustomizable.h"

#include "Coloring/Palette/PaletteProvider.h"
#include "Coloring/Palette/UserPalette.h"
#include "Foundation/Utility/Logs/DebugLog.h"
#include "Platform/Graphics/Material.h"
#include "Platform/Runtime/Global.h"

#include <stdexcept>

namespace ColoringBook::Palette {

using namespace Platform;
using Utility::Logs::DebugLog;

namespace {

UserPalette& OwnColors() {
    // The wrapper's default construction loads the file, so the colors are read when they are
    // first needed.
    struct Loaded {
        UserPalette palette = UserPalette::CreateOrLoad();
    };
    return Global<Loaded>().palette;
}

UserPalette::Entry& RequireOwnColor(int id) {
    // The result points into the map, so it must not be kept across RemoveByKey(), which replaces
    // the map's contents.
    UserPalette::Entry* entry = OwnColors().Colors.Find(id);
    if (!entry)
        throw std::out_of_range(Format("No custom color with id {0} found", id));
    return *entry;
}

/// A material is named after its shader, so this finds the prototype that draws in the same style.
int FindPrototypeID(const IPaletteMaterial& entry) {
    const std::string& style = entry.Material()->Name();
    for (const auto& [id, prototype] : PaletteProvider::MaterialPrototypes())
        if (prototype->Material()->Name() == style)
            return id;
    DebugLog::LogWarningFormat("No material prototype draws like palette entry {0} ({1})", entry.ID(), style);
    return 0;
}

} // namespace

PaletteManagerCustomizable::PaletteManagerCustomizable(std::shared_ptr<IImagePalette> palette)
    : AbstractPaletteManager(std::move(palette)) {
    // A virtual call from the base constructor would not reach this class, so the hook is run
    // here, when MaterialsMap is filled and LegacyMaterialsMap exists.
    OnLegacyPaletteLoaded();
}

void PaletteManagerCustomizable::OnLegacyPaletteLoaded() {
    // UpdatePalette() runs this again, and ids of the previous palette must not linger.
    LegacyMaterialsMap.clear();
    for (const auto& [id, entry] : MaterialsMap)
        LegacyMaterialsMap[id] = FindPrototypeID(*entry);
    RebuildCustomMaterials();
}

void PaletteManagerCustomizable::RebuildCustomMaterials() {
    // Without groups there is nothing to extend, but the own colors can still be looked up by id.
    if (!groups)
        return;
    PaletteMaterialGroup::MaterialMap customMaterials;
    for (const auto& [id, own] : OwnColors().Colors) {
        // The returned pointer is a temporary. The reference outlives it because the prototype
        // map, or this manager for the default material, also holds the object. An object of
        // another class makes the cast throw std::bad_cast.
        const auto& style = dynamic_cast<const PaletteMaterial&>(*GetCustomMaterialPrototype(id));
        customMaterials.Add(id, std::make_shared<PaletteMaterial>(id, style.ShaderName(), style.PreviewMaterialName(),
                                                                  own.color, CUSTOM_GROUP_ID));
    }
    (*groups)[CUSTOM_GROUP_ID] = PaletteMaterialGroup(CUSTOM_GROUP_ID, std::move(customMaterials));
}

std::shared_ptr<IPaletteMaterial> PaletteManagerCustomizable::GetMaterial(int id) const {
    const auto* prototype = PaletteProvider::MaterialPrototypes().Find(id);
    return prototype ? *prototype : GetColoringMaterial(id);
}

Color PaletteManagerCustomizable::GetColor(int id) const {
    const UserPalette::Entry* own = OwnColors().Colors.Find(id);
    return own ? own->color : AbstractPaletteManager::GetColor(id);
}

void PaletteManagerCustomizable::AddCustomColor(Color color, int materialID, int id) {
    UserPalette& own = OwnColors();
    // With -1 and -2 present, an id of 0 becomes -3. This counts on ids without gaps, or it could
    // overwrite a color. An id that is given replaces whatever is stored under it.
    own.Colors[id != 0 ? id : -(int(own.Colors.size()) + 1)] = {color, materialID};
    own.Save();
    RebuildCustomMaterials();
}

bool PaletteManagerCustomizable::IsCustomColorPresent(int id) const {
    return OwnColors().Colors.Contains(id);
}

void PaletteManagerCustomizable::ChangeCustomColor(int id, Color color) {
    // GetColor() reads the shared colors directly, so it gives the new color at once.
    RequireOwnColor(id).color = color;
    OwnColors().Save();
}

void PaletteManagerCustomizable::RemoveCustomColor(int id) {
    // Called for its exception alone: RemoveByKey() does not check the id, and would shift the ids
    // below one that is absent.
    RequireOwnColor(id);
    OwnColors().RemoveByKey(id);
    OwnColors().Save();
    RebuildCustomMaterials();
}

int PaletteManagerCustomizable::GetSerializableMaterialID(int materialID) const {
    // If own color -2 was made with prototype 5, this gives 5 for -2. An id that is no own color
    // comes back as it is.
    const UserPalette::Entry* own = OwnColors().Colors.Find(materialID);
    return own ? own->material : materialID;
}

std::shared_ptr<IPaletteMaterial> PaletteManagerCustomizable::GetCustomMaterialPrototype(int id) const {
    // An own color names its prototype itself, and a palette entry has it in the map. Any other id
    // tries prototype 0, and if the prototype is not found the default material stands in.
    int prototypeID = 0;
    if (const UserPalette::Entry* own = OwnColors().Colors.Find(id))
        prototypeID = own->material;
    else if (LegacyMaterialsMap.contains(id))
        prototypeID = LegacyMaterialsMap.at(id);

    const auto* prototype = PaletteProvider::MaterialPrototypes().Find(prototypeID);
    return prototype ? *prototype : DefaultMaterial();
}

} // namespace ColoringBook::Palette
