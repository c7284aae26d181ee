#pragma once

#include "Coloring/Images/AbstractNumberedImage.h"

#include <optional>
#include <vector>

namespace ColoringBook {

/// The pixel picture: a grid of numbered cells, where cell (x, y) is the unit square from (x, y) and has the position
/// x + y * width. A tap colors one cell, a finger held still becomes a brush, and the fill tool floods an area.
class PixelImage : public AbstractNumberedImage {
public:
    static constexpr int BRUSH_MODE_DELAY_MS = 400;

    Platform::Color CommonRegionLabelColor = Platform::Color::Black();
    Platform::Color ActiveRegionLabelColor = Platform::Color::White();

    /// In cells; 0 until the saved state is applied.
    [[nodiscard]] int Width() const { return size.x; }
    [[nodiscard]] int Height() const { return size.y; }
    [[nodiscard]] Platform::Bounds GetImageBounds() const override;

    void LoadImageState() override;

    void OnTouchReceived(Hits hits, Platform::Vec3 point) override;
    void OnZoomChanged(float /*cameraSize*/) override { DeactivateBrush(); }
    void OnPointerHold(Platform::Vec2 screen, Platform::Vec3 world, std::int64_t milliseconds) override;
    void OnPointerRelease(Platform::Vec2 /*screen*/, Platform::Vec3 /*world*/) override { DeactivateBrush(); }

    /// Colors the unfinished cells of that number that are connected to this one, corners included, and puts the fill
    /// tool away. Listeners get a single RegionColorChanged(-1, -1).
    void FillFromRegion(int regionID, int material);

protected:
    void OnPause(bool paused) override;

    void LoadImageData() override;
    Platform::Routine LoadAsset(std::shared_ptr<Serialization::IImageAsset> data) override;
    IRegion& DecorateSceneNodeWithRegion(Platform::Node& node) override;
    void OnRegionStateLoaded(IRegion& region) override;

    void OnRegionTouched(IRegion* region, Platform::Vec2 position) override;
    void SetHighlighted(NumberedRegion& region, bool highlighted) override;

private:
    static constexpr int NO_CELL = -1;

    /// Returns how many cells it filled.
    int FillFromPosition(Platform::Vec2i start, int material);
    [[nodiscard]] bool IsPositionValidForRecolor(Platform::Vec2i coordinates, int material) const;
    /// Null outside the grid and in its gaps.
    [[nodiscard]] NumberedRegion* CellAt(Platform::Vec2i coordinates) const;
    void DeactivateBrush();

    Platform::Vec2i size;
    std::vector<int> RegionsByPositions; ///< Region ids.
    bool brushActive = false;
    std::optional<Platform::Vec2> brushPoint; ///< Where the brush was in the frame before.
};

} // namespace ColoringBook
