#pragma once

#include "Coloring/Velmora/ScreenControl/ICameraControl.h"
#include "Platform/Scene/Component.h"

namespace Velmora::ScreenControl {

class ControllableCamera;

/// Base of the components that turn one kind of pointer into gestures. It attaches itself to its camera as it starts.
class AbstractCameraControl : public Platform::Component, public ICameraControl {
public:
    Platform::Handle<ControllableCamera> ActiveCamera;
    /// Multiplies every zoom delta.
    float ZoomSpeed = 1;

    /// Whether it reads its pointer.
    [[nodiscard]] virtual bool ControlEnabled() const = 0;
    virtual void SetControlEnabled(bool value) = 0;

    void RaiseTouchStart(Platform::Vec2 point) { TouchStart.Raise(point); }
    void RaiseTouchInProgress(Platform::Vec2 point) { TouchInProgress.Raise(point); }
    void RaiseTouchEnd(Platform::Vec2 point) { TouchEnd.Raise(point); }
    void RaiseEventZoom(Platform::Vec2 point, float delta) { Zoom.Raise(point, delta); }

protected:
    void OnStart() override;
    void OnDestroy() override;

    [[nodiscard]] bool ZoomAllowed() const;
};

} // namespace Velmora::ScreenControl
