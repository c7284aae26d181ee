#pragma once

#include "Coloring/Velmora/ScreenControl/CameraControlMouse.h"

namespace UI {

/// The mouse as a desktop player expects it: each step of the wheel changes the size by the same factor, e to the
/// power of ZoomSpeed, spread over a few frames, and what is under the pointer stays there.
class SmoothMouseControl : public Velmora::ScreenControl::CameraControlMouse {
private:
    void OnUpdate() override;
    void HandleWheel(float steps) override;

    float pendingZoom = 0; ///< The logarithm of the factor that is still to be applied.
    Platform::Vec2 pointer;
};

} // namespace UI
