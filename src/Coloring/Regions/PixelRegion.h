#pragma once

#include "Coloring/Regions/NumberedRegion.h"

namespace ColoringBook {

/// One cell of a pixel picture.
class PixelRegion : public NumberedRegion {
public:
    /// x + y * width.
    [[nodiscard]] int Position() const { return position; }

    void SetData(const Serialization::IRegionAsset& record, const PathSet& pathSet) override;
    /// Unlike a drawn region it compares only ids, not colors, to tell an erase.
    void Recolor() override;

private:
    int position = 0;
};

} // namespace ColoringBook
