#pragma once

#include "Platform/Runtime/Event.h"
#include "Platform/Runtime/Math.h"

namespace Velmora::ScreenControl {

/// A source of the gestures that drive a ControllableCamera. All points are screen points.
class ICameraControl {
public:
    virtual ~ICameraControl() = default;

    Platform::Event<Platform::Vec2> TouchStart;
    Platform::Event<Platform::Vec2> TouchInProgress;
    Platform::Event<Platform::Vec2> TouchEnd;
    /// A positive delta zooms out.
    Platform::Event<Platform::Vec2, float /*delta*/> Zoom;
};

} // namespace Velmora::ScreenControl
