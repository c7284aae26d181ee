/*
 * Vibrates through Android's Java service, reached over the bridge. The constructor fetches the
 * service and, where the system has it, the effect class; both kinds of request then end in Play,
 * which picks the call by whether that class is there.
 */
#include "Core/Vibrations/VibrationImplementationNativeAndroid.h"

#include "Platform/Device/JavaBridge.h"

namespace Vibrations {

using Platform::JavaRef;

VibrationImplementationNativeAndroid::VibrationImplementationNativeAndroid() {
    constexpr int FIRST_LEVEL_WITH_EFFECTS = 26;
    const Platform::JavaBridge& bridge = Platform::JavaBridge::Current();
    vibrator = bridge.CurrentActivity()->Call<JavaRef>("getSystemService", "vibrator");
    // The class exists from API level 26 on, so it is looked up only there.
    if (bridge.FindClass("android.os.Build$VERSION")->Get<int>("SDK_INT") >= FIRST_LEVEL_WITH_EFFECTS)
        vibrationEffectClass = bridge.FindClass("android.os.VibrationEffect");
}

bool VibrationImplementationNativeAndroid::IsVibrationsAvailable() {
    return vibrator->Call<bool>("hasVibrator");
}

// The sharpness is ignored.
void VibrationImplementationNativeAndroid::CustomSingleVibrate(std::int64_t duration, int intensity, float) {
    Play({duration, intensity});
}

void VibrationImplementationNativeAndroid::DefaultVibrate(DefaultVibrationType vibrationType) {
    switch (vibrationType) {
    case DefaultVibrationType::Light: return Play({.duration = 25, .amplitude = 40});
    case DefaultVibrationType::Medium: return Play({.duration = 45, .amplitude = 50});
    case DefaultVibrationType::Heavy: return Play({.duration = 65, .amplitude = 60});
    }
    throw std::out_of_range("vibrationType is not one of the presets");
}

void VibrationImplementationNativeAndroid::Play(VibrationEffectValues values) {
    // Older systems take just the duration, so the three presets differ there only by their 25, 45
    // and 65 milliseconds.
    if (!vibrationEffectClass)
        return vibrator->Call("vibrate", values.duration);
    // One effect is kept for each pair of duration and amplitude, so a repeated request creates no
    // new Java object. If creating it throws, the entry stays null and the next request tries
    // again.
    JavaRef& effect = vibrationEffects[values];
    if (!effect)
        effect = vibrationEffectClass->Call<JavaRef>("createOneShot", values.duration, values.amplitude);
    vibrator->Call("vibrate", effect);
}

} // namespace Vibrations
