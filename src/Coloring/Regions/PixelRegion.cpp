/*
 * Loads a pixel picture's cell from its record and turns a tap on it into a change that the image
 * carries out.
 */
#include "Coloring/Regions/PixelRegion.h"

#include "Coloring/Images/AbstractImage.h"
#include "Coloring/Palette/MaterialManager.h"
#include "Coloring/Palette/PaletteProvider.h"
#include "Pictures/Serialization/IRegionAsset.h"

namespace ColoringBook {

void PixelRegion::SetData(const Serialization::IRegionAsset& record, const PathSet& pathSet) {
    NumberedRegion::SetData(record, pathSet);
    if (const auto* cell = dynamic_cast<const Serialization::IPixelRegionAsset*>(&record))
        position = cell->Position();
}

void PixelRegion::Recolor() {
    // 0 erases: with 5 active, a cell at 5 asks for 0 and a cell at 3 asks for 5.
    const int material = Material() == MaterialManager::Active() ? 0 : MaterialManager::Active();
    image->Do(int(ID()), material, Palette::PaletteProvider::GetColor(material));
}

} // namespace ColoringBook
