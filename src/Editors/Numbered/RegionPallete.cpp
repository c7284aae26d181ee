/*
 * Hands the color math to the palette code and computes a color's Lab value on first use.
 */
#include "Editors/Numbered/RegionPallete.h"

namespace NumberedEditor {

Lab RegionPallete::RGB2LABConverter(Platform::Color color) {
    return ColoringBook::Palette::ToLab(color);
}

double RegionPallete::CIEDE2000(const Lab& first, const Lab& second) {
    return ColoringBook::Palette::CIEDE2000(first, second);
}

const Lab& RegionPallete::GetLab() const {
    // Color is const, so the kept value cannot go stale.
    if (!lab)
        lab = RGB2LABConverter(Color);
    return *lab;
}

} // namespace NumberedEditor
