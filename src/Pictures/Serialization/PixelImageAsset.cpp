/*
 * Builds, checks and stores a grid picture. A cell copies the grid's width when AddRegion makes
 * it, so the width has to be set before the first cell is added. Validate later compares that copy
 * with the grid as it now stands.
 */
#include "Pictures/Serialization/PixelImageAsset.h"

#include "Platform/Runtime/Application.h"
#include "Platform/Runtime/Log.h"
#include "Platform/Storage/Archive.h"

#include <fmt/format.h>

namespace ColoringBook::Serialization {

using namespace Platform;

std::vector<std::shared_ptr<IRegionAsset>> PixelImageAsset::GetRegions() const {
    return {regions.begin(), regions.end()};
}

void PixelImageAsset::AddRegion(int pos, int materialID, Color32 desaturatedColor) {
    // Ids count up from 0 in order of adding, so each new id is also the cell's index in the list.
    const int id = static_cast<int>(regions.size());
    regions.push_back(std::make_shared<PixelRegionAsset>(id, pos, materialID, *this, desaturatedColor));
}

void PixelImageAsset::SetPalette(std::shared_ptr<ColoringBook::Palette::ImagePalette> value) {
    if (!Application::Current().isAuthoring) {
        Log::Error("Changing pixelart palette allowed only on editor!");
        return;
    }
    palette = std::move(value);
    if (palette)
        palette->Sync();
}

void PixelImageAsset::Validate() const {
    if (!palette)
        throw DataError("The picture has no palette");
    // Dividing avoids an overflow in width * height, and the earlier tests keep height from being
    // 0.
    if (width <= 0 || height <= 0 || width > MAX_GRID_CELLS / height)
        throw DataError(fmt::format("A pixel picture cannot be {} x {} cells", width, height));

    std::vector<bool> taken(width * height);
    for (const auto& cell : regions) {
        const int pos = cell->Position();
        // Coordinates() uses the cell's own width: position 5 is (1, 1) in a grid 4 wide, but (2,
        // 1) to a cell that holds 3.
        if (pos < 0 || pos >= width * height || cell->Coordinates() != Vec2i(pos % width, pos / width))
            throw DataError(fmt::format("The cell at {} is off the grid of {} x {}", pos, width, height));
        if (taken[pos])
            throw DataError(fmt::format("There are two cells at {}", pos));
        taken[pos] = true;
    }
}

void PixelImageAsset::Fields(Archive& field) {
    field("width", width);
    field("height", height);
    field("regions", regions);
    field("palette", palette);
}

} // namespace ColoringBook::Serialization
