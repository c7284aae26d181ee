#pragma once

#include "SharedUI/Components/ScrolledGridLayoutGroup.h"
#include "SharedUI/UIEvents.h"

namespace UI {

/// Gives the recycling grid of its node as many columns as suit the screen, and square cells that fill its width.
/// Without such a grid it disables itself.
class GridAutoScaler : public Platform::Component {
public:
    static constexpr float MAX_DEVICE_SIZE_FOR_2_COLUMNS = 8;

    Platform::Handle<Platform::Box> RootElement; ///< The box whose size the cells follow.
    int FillPercent = 90;
    bool ScaleSpacing = false; ///< Spreads what the cells leave between and around them; if not, they touch.
    UIEventGeneric GridUpdated;

    UIEventGeneric& OnGridUpdated() { return GridUpdated; }
    static int GetGridColumnCount();

    /// Sizes the cells at the end of the frame.
    void UpdateLayout() { StartRoutine(ResizeAfterLayout()); }

private:
    void OnCreate() override;
    void OnStart() override { UpdateLayout(); }
    Platform::Routine ResizeAfterLayout();
    void ResizeCells();

    Platform::Handle<Components::ScrolledGridLayoutGroup> gridLayoutGroup;
    float gridScale = 1;
};

} // namespace UI
