#pragma once

#include "Core/Vibrations/IVibrationImplementation.h"

namespace Vibrations {

/// Haptic taps. On a device without a vibrator they do nothing.
struct VibrationManager {
    /// The device is asked only once.
    static bool IsVibrationsAvailable();
    static void DefaultVibrate(DefaultVibrationType vibrationType);
    static void CustomSingleVibrate(std::int64_t duration, int intensity, float sharpnessForIOS);
};

} // namespace Vibrations
