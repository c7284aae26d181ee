#pragma once

#include "Core/Vibrations/IVibrationImplementation.h"
#include "Platform/Device/JavaObject.h"

#include <map>

namespace Vibrations {

/// Drives Android's vibrator service. Errors of the bridge pass to the caller.
class VibrationImplementationNativeAndroid final : public IVibrationImplementation {
public:
    VibrationImplementationNativeAndroid();

    bool IsVibrationsAvailable() override;
    void CustomSingleVibrate(std::int64_t duration, int intensity, float sharpness) override;
    void DefaultVibrate(DefaultVibrationType vibrationType) override;

private:
    struct VibrationEffectValues {
        std::int64_t duration;
        int amplitude;

        auto operator<=>(const VibrationEffectValues&) const = default;
    };

    void Play(VibrationEffectValues values);

    Platform::JavaRef vibrator;
    Platform::JavaRef vibrationEffectClass; ///< Null on an Android too old to set the amplitude.
    std::map<VibrationEffectValues, Platform::JavaRef> vibrationEffects;
};

} // namespace Vibrations
