#pragma once

#include "Platform/Toolkit/Layout/GridLayout.h"

namespace UI::ColoringScene {

enum class AutoGridSizeStrategy { CELL_SIZE, SPACING, EQUAL };

/// Spreads the cells of a one-row grid over its width.
class AutoGridSize : public Platform::BoxComponent {
public:
    using Requires = Platform::Components<Platform::GridLayout>;

    AutoGridSizeStrategy Strategy = AutoGridSizeStrategy::SPACING;

    /// Throws std::logic_error for any strategy but SPACING.
    void Resize();
};

} // namespace UI::ColoringScene
