#pragma once

#include "Platform/Runtime/Screen.h"

#include <optional>

namespace Platform {

enum class DeviceOrientation { Unknown, Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight, FaceUp, FaceDown };

/// How the device is held. A desktop has no such sensor, so the shape of the window stands in for it.
struct OrientationSensor {
    static OrientationSensor& Current() { return Global<OrientationSensor>(); }

    [[nodiscard]] DeviceOrientation Read() const {
        const bool upright = Screen::Current().Orientation() == ScreenOrientation::Portrait;
        return forced.value_or(upright ? DeviceOrientation::Portrait : DeviceOrientation::LandscapeLeft);
    }

    std::optional<DeviceOrientation> forced; ///< For tests.
};

} // namespace Platform
