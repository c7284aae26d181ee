#pragma once

#include "Coloring/Regions/RegionBase.h"

namespace ColoringBook {

class RegionLabel;

/// What the regions of numbered pictures and the cells of pixel pictures share. In the game it takes no material but
/// its target, and shows its number until then; in an editor it takes any, and shows the one it has.
class NumberedRegion : public RegionBase, public IRegionWithNumber {
public:
    [[nodiscard]] int TargetMaterial() const override { return targetMaterial; }
    [[nodiscard]] bool Finished() const override { return Material() == targetMaterial; }
    [[nodiscard]] Platform::Node& LabelTransform() const override;
    [[nodiscard]] float LabelScale() const override;
    [[nodiscard]] RegionLabel& Label() const;

    [[nodiscard]] bool IsRegionCompleted() const override { return Finished(); }
    /// A region without a number does not count.
    [[nodiscard]] bool IsRegionValid() const override { return targetMaterial != 0; }

    /// Throws std::bad_cast unless the record has a number.
    void SetData(const Serialization::IRegionAsset& record, const PathSet& pathSet) override;

    using RegionBase::SetMaterial;
    void SetMaterial(int materialID) override;

private:
    Platform::Handle<RegionLabel> label;
    int targetMaterial = 0;
};

} // namespace ColoringBook
