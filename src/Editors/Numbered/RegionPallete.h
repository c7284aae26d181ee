#pragma once

#include "Pictures/Palette/ColorDifference.h"

#include <optional>

namespace NumberedEditor {

using ColoringBook::Palette::Lab;

/// The color of a region, and then of the group of regions that look like it.
class RegionPallete {
public:
    explicit RegionPallete(Platform::Color color) : Color(color) {}

    /// From sRGB, with the D65 white point, to four decimals.
    static Lab RGB2LABConverter(Platform::Color color);
    /// The CIE's color difference of the year 2000, with all weights 1. About 1 is just noticeable.
    static double CIEDE2000(const Lab& first, const Lab& second);

    [[nodiscard]] const Lab& GetLab() const;
    [[nodiscard]] double GetDeltaE(const RegionPallete& other) const { return CIEDE2000(GetLab(), other.GetLab()); }

    /// The palette entry that the group was given.
    int ID = 0;
    const Platform::Color Color;

private:
    mutable std::optional<Lab> lab;
};

} // namespace NumberedEditor
