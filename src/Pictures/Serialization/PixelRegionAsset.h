#pragma once

#include "Pictures/Serialization/IImageAsset.h"
#include "Pictures/Serialization/RegionAsset.h"

namespace ColoringBook::Serialization {

/// One colorable cell of a pixel picture: the unit square whose lower left corner is at its coordinates.
class PixelRegionAsset final : public AbstractRegionAsset, public IRegionAssetWithNumber, public IPixelRegionAsset {
public:
    static constexpr Platform::Color32 WHITE{255, 255, 255};

    PixelRegionAsset() = default;
    PixelRegionAsset(int id, int pos, int materialID, const IPixelImageAsset& owner,
                     Platform::Color32 desaturatedColor = WHITE);

    [[nodiscard]] int Position() const override { return pos; }
    [[nodiscard]] Platform::Vec2i Coordinates() const;

    [[nodiscard]] int PredefinedMaterialID() const override { return predefinedMaterialID; }
    void SetPredefinedMaterialID(int material) { predefinedMaterialID = material; }
    [[nodiscard]] Platform::Vec2 LabelPosition() const override { return labelPosition; }
    [[nodiscard]] float LabelScale() const override { return labelScale; }
    /// How the cell looks before it is colored.
    [[nodiscard]] Platform::Color32 DesaturatedColor() const { return desaturatedColor; }

    /// Its vertices have the desaturated color.
    [[nodiscard]] Platform::Mesh RegionMesh() const override;
    /// The path set plays no part.
    [[nodiscard]] Outlines GetCollider(const SerializablePathSet&) const override { return {Corners()}; }

    void Fields(Platform::Archive& field);

private:
    [[nodiscard]] std::vector<Platform::Vec2> Corners() const;

    int pos = 0;
    int ownerWidth = 0;
    int predefinedMaterialID = 0;
    Platform::Vec2 labelPosition;
    float labelScale = 0.02f;
    Platform::Color32 desaturatedColor = WHITE;
};

} // namespace ColoringBook::Serialization
