#pragma once

#include "Coloring/Images/ImageNumbered.h"

#include <vector>

namespace ColoringBook {

/// Holds a list of colors beside the numbered picture that they belong to.
class LivePaletteExporter : public Platform::Component {
public:
    std::vector<Platform::Color> PaletteColors;

    void Init(ImageNumbered& image) { activeImage = image; }
    [[nodiscard]] Platform::Handle<ImageNumbered> ActiveImage() const { return activeImage; }

private:
    Platform::Handle<ImageNumbered> activeImage;
};

} // namespace ColoringBook
