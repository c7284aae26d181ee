#pragma once

#include "Pictures/Palette/IImagePalette.h"

namespace ColoringBook::Palette {

/// A palette as the game uses it: looked up by the ids of its entries, never failing, and with the player's own colors.
/// An id that it does not know answers as DefaultMaterial().
class IPaletteManager : public IImagePalette {
public:
    /// The number of the palette's groups, less one.
    [[nodiscard]] virtual int LastGroupID() const = 0;
    /// The palette's first entry: the look of an uncolored region.
    [[nodiscard]] virtual std::shared_ptr<IPaletteMaterial> DefaultMaterial() const = 0;
    /// The first id, in palette order, that is greater; 0 if there is none.
    [[nodiscard]] virtual int GetNextMaterialID(int active) const = 0;

    /// Stores a color under `id`, or under the next free id if that is 0. `materialID` names its prototype.
    virtual void AddCustomColor(Platform::Color color, int materialID, int id) = 0;
    [[nodiscard]] virtual bool IsCustomColorPresent(int id) const = 0;
    /// These two throw std::out_of_range if the player has no such color.
    virtual void ChangeCustomColor(int id, Platform::Color color) = 0;
    virtual void RemoveCustomColor(int id) = 0;

    /// What a region stores when it is painted with that id: for an own color, whose id may change, its prototype's.
    [[nodiscard]] virtual int GetSerializableMaterialID(int materialID) const = 0;
    /// The prototype in whose style an own color or a palette entry is drawn.
    [[nodiscard]] virtual std::shared_ptr<IPaletteMaterial> GetCustomMaterialPrototype(int id) const = 0;
};

} // namespace ColoringBook::Palette
