#include "Foundation/Utility/DeviceScreenService.h"

#include <optional>

namespace Utility {

using Platform::DeviceOrientation;
using Platform::OrientationSensor;
using Platform::Screen;

namespace {

struct ScreenServiceState {
    Platform::Event<DeviceOrientation> orientationChanged;
    std::optional<float> deviceAspectRatio;
};

bool IsUpright(DeviceOrientation orientation) {
    using enum DeviceOrientation;
    return orientation != Unknown && orientation != FaceUp && orientation != FaceDown;
}

} // namespace

Platform::Event<DeviceOrientation>& DeviceScreenService::OnOrientationChange() {
    Instance();
    return Platform::Global<ScreenServiceState>().orientationChanged;
}

float DeviceScreenService::DeviceAspectRatio() {
    Instance(); // Only a running service can notice that the ratio is out of date.
    std::optional<float>& ratio = Platform::Global<ScreenServiceState>().deviceAspectRatio;
    if (!ratio)
        ratio = float(Screen::Current().size.x) / float(Screen::Current().size.y);
    return *ratio;
}

Platform::Routine DeviceScreenService::Poll() {
    orientation = OrientationSensor::Current().Read();
    while (!Destroyed()) {
        if (const DeviceOrientation current = OrientationSensor::Current().Read();
            IsUpright(current) && current != orientation) {
            orientation = current;
            auto& state = Platform::Global<ScreenServiceState>();
            state.deviceAspectRatio.reset();
            state.orientationChanged.Raise(orientation);
        }
        co_await Platform::Seconds(ReactionTime);
    }
}

} // namespace Utility
