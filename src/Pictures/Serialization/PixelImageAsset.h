#pragma once

#include "Pictures/Palette/ImagePalette.h"
#include "Pictures/Serialization/IImageAsset.h"
#include "Pictures/Serialization/PixelRegionAsset.h"

namespace ColoringBook::Serialization {

/// The data of a pixel picture: a grid, some of whose cells can be colored. Row 0 is at the bottom.
class PixelImageAsset final : public IImageAsset,
                              public IPixelImageAsset,
                              public IImageAssetWithRegions<PixelRegionAsset>,
                              public IImageAssetWithPalette {
public:
    static constexpr std::string_view STORED_CLASS = "ColoringBook.Serialization.PixelImageAsset";
    /// Of valid data, so that a table with a slot for every position is affordable.
    static constexpr int MAX_GRID_CELLS = 1 << 22;

    PixelImageAsset() = default;
    PixelImageAsset(int width, int height) : width(width), height(height) {}

    [[nodiscard]] int Width() const override { return width; }
    void SetWidth(int value) { width = value; }
    [[nodiscard]] int Height() const override { return height; }
    void SetHeight(int value) { height = value; }
    [[nodiscard]] int PositionFromCoordinates(int x, int y) const { return x + y * width; }

    [[nodiscard]] const std::vector<std::shared_ptr<PixelRegionAsset>>& Regions() const override { return regions; }
    [[nodiscard]] std::vector<std::shared_ptr<IRegionAsset>> GetRegions() const override;
    void AddRegion(int pos, int materialID, Platform::Color32 desaturatedColor = PixelRegionAsset::WHITE);

    [[nodiscard]] std::shared_ptr<ColoringBook::Palette::IImagePalette> Palette() const override { return palette; }
    /// Outside authoring mode it only logs an error. Makes the palette's stored list follow its entries.
    void SetPalette(std::shared_ptr<ColoringBook::Palette::ImagePalette> value);

    /// Asks for a palette, a grid that is not empty, and cells that lie in it, each in a place of its own.
    void Validate() const override;
    [[nodiscard]] std::string_view StoredClass() const override { return STORED_CLASS; }
    void Fields(Platform::Archive& field) override;

private:
    int width = 0;
    int height = 0;
    std::vector<std::shared_ptr<PixelRegionAsset>> regions;
    std::shared_ptr<ColoringBook::Palette::ImagePalette> palette;
};

} // namespace ColoringBook::Serialization
