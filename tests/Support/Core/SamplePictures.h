#pragma once

#include "Core/Content/PageType.h"
#include "Platform/Runtime/Math.h"

#include <memory>

namespace ColoringBook::Serialization {
class IImageAsset;
}

namespace Testing {

/// A picture of any kind whose regions are a grid of squares, numbered row by row from the bottom left.
/// A drawn one is centred on the origin, with ink between its squares; a pixel picture starts at the origin.
struct SamplePicture {
    /// Its palette is white, and then red, green and blue.
    static constexpr int COLOR_COUNT = 3;
    static constexpr float DRAWN_CELL_SIZE = 10;

    [[nodiscard]] int RegionCount() const { return columns * rows; }
    /// The material that a region asks for: 1, 2, 3, 1, and so on.
    static int TargetOf(int region) { return 1 + region % COLOR_COUNT; }
    /// In world units.
    [[nodiscard]] Platform::Vec2 CenterOf(int region) const;

    /// Needs a running engine.
    [[nodiscard]] std::shared_ptr<ColoringBook::Serialization::IImageAsset> Build() const;

    Content::PageType type = Content::PageType::Common;
    int columns = 2;
    int rows = 2;
};

} // namespace Testing
