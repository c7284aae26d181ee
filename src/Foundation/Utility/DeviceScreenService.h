#pragma once

#include "Foundation/Utility/AbstractVeshSingleton.h"
#include "Platform/Device/OrientationSensor.h"

namespace Utility {

/// Tells when the device is turned. Laying it flat does not count.
class DeviceScreenService : public AbstractVeshSingleton<DeviceScreenService> {
public:
    /// Seconds between two looks at the device.
    static constexpr float ReactionTime = 0.5f;

    /// Subscribing starts the service.
    static Platform::Event<Platform::DeviceOrientation>& OnOrientationChange();
    /// The screen's width over its height, as it was at the first reading since the device was last turned.
    static float DeviceAspectRatio();

    Platform::DeviceOrientation orientation = Platform::DeviceOrientation::Unknown;

private:
    void OnStart() override { StartRoutine(Poll()); }
    Platform::Routine Poll();
};

} // namespace Utility
