/*
 * Passes vibration requests to one shared Android implementation, after checking a flag that says
 * whether the device can vibrate. The implementation and the flag are set up together when the
 * shared object is created.
 */
#include "Core/Vibrations/VibrationManager.h"

#include "Core/Vibrations/VibrationImplementationNativeAndroid.h"
#include "Platform/Runtime/Global.h"

namespace Vibrations {

namespace {

struct Vibrator {
    static Vibrator& Current() { return Platform::Global<Vibrator>(); }

    std::unique_ptr<IVibrationImplementation> implementation = std::make_unique<VibrationImplementationNativeAndroid>();
    // Must stay declared after the implementation: members are initialized in order of
    // declaration, and this one calls the other.
    bool isVibrationsAvailable = implementation->IsVibrationsAvailable();
};

} // namespace

bool VibrationManager::IsVibrationsAvailable() {
    return Vibrator::Current().isVibrationsAvailable;
}

void VibrationManager::DefaultVibrate(DefaultVibrationType vibrationType) {
    if (IsVibrationsAvailable())
        Vibrator::Current().implementation->DefaultVibrate(vibrationType);
}

void VibrationManager::CustomSingleVibrate(std::int64_t duration, int intensity, float sharpnessForIOS) {
    if (IsVibrationsAvailable())
        Vibrator::Current().implementation->CustomSingleVibrate(duration, intensity, sharpnessForIOS);
}

} // namespace Vibrations
