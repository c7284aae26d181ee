#pragma once

#include "Coloring/Velmora/ScreenControl/AbstractCameraControl.h"

namespace Velmora::ScreenControl {

/// The left button taps and drags, and the wheel zooms: upward is out, unless ZoomSpeed is negative.
/// It does nothing until SetControlEnabled(true).
class CameraControlMouse : public AbstractCameraControl {
public:
    [[nodiscard]] bool ControlEnabled() const override { return controlEnabled; }
    void SetControlEnabled(bool value) override { controlEnabled = value; }

protected:
    void OnUpdate() override;
    virtual void HandleTouchInProgress();
    /// The wheel was turned over the picture, and zooming is allowed.
    virtual void HandleWheel(float steps);

private:
    bool touchIsStarted = false;
    bool controlEnabled = false;
};

} // namespace Velmora::ScreenControl
