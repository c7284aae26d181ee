#pragma once

#include "Coloring/Velmora/ScreenControl/AbstractCameraControl.h"
#include "Platform/Input/Input.h"

#include <vector>

namespace Velmora::ScreenControl {

/// One finger taps and drags, and two pinch. After a pinch, nothing more happens until every finger has lifted.
/// Its zoom deltas are pixels, so it wants a ZoomSpeed of about 0.05.
class CameraControlTouch : public AbstractCameraControl {
public:
    /// Touch cannot be switched off.
    [[nodiscard]] bool ControlEnabled() const override { return true; }
    void SetControlEnabled(bool /*value*/) override {}

    static bool IsNotOver(const Platform::Touch& touch);

    /// Midway between the fingers as the pinch began. It does not follow them.
    Platform::Vec2 LastZoomCenter;

protected:
    void OnUpdate() override;

private:
    void StartTouch(const Platform::Touch& touch);
    void Pinch(Platform::Vec2 first, Platform::Vec2 second);
    void EndTouch(const Platform::Touch& touch);

    bool touchIsStarted = false;
    bool zoomGestureStarted = false;
    std::vector<Platform::Vec2> lastTouchPosition; ///< Of the fingers that were still down in the previous frame.
};

} // namespace Velmora::ScreenControl
