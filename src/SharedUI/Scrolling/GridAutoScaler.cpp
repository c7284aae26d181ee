/*
 * The column count is fixed at creation from the screen and the settings, while cell sizes are
 * computed at the end of a frame, on start and on each request. Listeners hear of every such pass,
 * even one that resized nothing.
 */
#include "SharedUI/Scrolling/GridAutoScaler.h"

#include "Core/ApplicationSupport/ApplicationSettingsProvider.h"
#include "SharedUI/Screen/UIScreenHelper.h"

namespace UI {

using namespace Platform;

int GridAutoScaler::GetGridColumnCount() {
    // A screen of unknown density has size 0 and so gets 2 columns.
    const bool isTablet = UIScreenHelper::DeviceSizeInches() > MAX_DEVICE_SIZE_FOR_2_COLUMNS;
    return isTablet && ApplicationSupport::ApplicationSettingsProvider::Current().multiScrollGalleryEnabled ? 3 : 2;
}

void GridAutoScaler::OnCreate() {
    gridLayoutGroup = Owner().Get<Components::ScrolledGridLayoutGroup>();
    if (!gridLayoutGroup)
        return SetEnabled(false);
    gridLayoutGroup->SetConstraintCount(GetGridColumnCount());
    // 90 percent gives a divisor of 1.1, and 100 percent gives 1, with which the cells take up the
    // whole extent.
    gridScale = 2 - float(FillPercent) / 100;
}

Routine GridAutoScaler::ResizeAfterLayout() {
    co_await EndOfFrame();
    if (RootElement && gridLayoutGroup && gridLayoutGroup->Constraint() != GridConstraint::Flexible)
        ResizeCells();
    GridUpdated.Raise();
}

void GridAutoScaler::ResizeCells() {
    GridLayout& grid = *gridLayoutGroup;
    const auto count = float(grid.ConstraintCount());
    const float extent =
        grid.Constraint() == GridConstraint::FixedRowCount ? RootElement->Height() : RootElement->Width();
    // An extent of 660 with 3 columns and a scale of 1.1 gives cells of 200. The remaining 60 make
    // 4 gaps of 15, two between the cells and two at the edges.
    const float side = extent / count / gridScale;
    const float gap = ScaleSpacing ? (extent - side * count) / (count + 1) : 0;

    // A difference in rounding is not worth a relayout.
    const auto differs = [](Vec2 current, float length) {
        // A square of this length has a squared diagonal of 2 * length * length.
        return !Approximately(glm::dot(current, current), 2 * length * length);
    };
    if (differs(grid.CellSize(), side))
        grid.SetCellSize(Vec2(side));
    if (differs(grid.Spacing(), gap))
        grid.SetSpacing(Vec2(gap));
}

} // namespace UI
