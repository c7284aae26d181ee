/*
 * Sets the horizontal spacing of a grid so that its active children fill the width inside the
 * padding, while cell size and vertical spacing stay as they are.
 */
#include "ColoringScene/Palettes/AutoGridSize.h"

#include <stdexcept>

namespace UI::ColoringScene {

using namespace Platform;

void AutoGridSize::Resize() {
    if (Strategy != AutoGridSizeStrategy::SPACING)
        throw std::logic_error("This grid size strategy is not implemented");

    // Cells that wait to be destroyed are inactive.
    const auto childCount = float(std::ranges::count_if(Owner().Children(), &Node::ActiveSelf));
    // A single cell has no gap, and the division below would be by zero.
    if (childCount < 2)
        return;
    auto& grid = Owner().Require<GridLayout>();
    const float availableWidth = OwnBox().Width() - grid.Padding().Sum(Axis::Horizontal);
    // Five cells of 160 in a width of 1000 leave 200 for four gaps, 50 each. Cells wider than the
    // room in total get a negative spacing and overlap.
    grid.SetSpacing({(availableWidth - grid.CellSize().x * childCount) / (childCount - 1), grid.Spacing().y});
}

} // namespace UI::ColoringScene
