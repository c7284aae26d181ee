#pragma once

#include "Core/Content/PageType.h"

#include <memory>

namespace ColoringBook::Serialization {
class IImageAsset;
}

namespace Benchmarks {

/// A picture of any size. Its regions lie in a grid, row by row, and ask for the colors in turn.
struct LargePicture {
    static constexpr int COLOR_COUNT = 13;

    /// A square pixel picture.
    static LargePicture Cells(int count);
    /// A numbered picture of wavy shapes, with ink between them.
    static LargePicture Drawn(int columns, int rows) { return {Content::PageType::Numbers, columns, rows}; }

    [[nodiscard]] int RegionCount() const { return columns * rows; }
    static int TargetOf(int region) { return 1 + region % COLOR_COUNT; }
    /// Needs a running engine.
    [[nodiscard]] std::shared_ptr<ColoringBook::Serialization::IImageAsset> Build() const;

    Content::PageType type = Content::PageType::Pixel;
    int columns = 1;
    int rows = 1;
};

} // namespace Benchmarks
