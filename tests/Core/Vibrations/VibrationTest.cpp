/*
 * Checks which Java calls VibrationManager makes on devices of different API levels, with and
 * without a vibrator, and that an unknown preset throws.
 */
#include "Core/Vibrations/VibrationManager.h"
#include "Platform/Device/DeviceFacts.h"
#include "Platform/Device/JavaBridge.h"
#include "Support/Platform/TestEngine.h"

#include <gmock/gmock.h>

namespace {

using Vibrations::DefaultVibrationType;
using Vibrations::VibrationManager;

TEST(Vibration, SuitsTheDeviceAndAsksItOnlyOnce) {
    struct Device {
        int apiLevel;
        bool hasVibrator;
        std::deque<std::string> calls;
    };
    const std::string play = "Vibrator.vibrate(VibrationEffect)";
    // At level 26 the effect for the preset is created once and played twice, and the custom one
    // gets its own. Level 25 has only a duration to pass, so the strengths 40 and 9 disappear.
    // Without a vibrator nothing is called.
    for (const Device& device : std::initializer_list<Device>{
             {26,
              true,
              {"VibrationEffect.createOneShot(25, 40)", play, play, "VibrationEffect.createOneShot(25, 9)", play}},
             {25, true, {"Vibrator.vibrate(25)", "Vibrator.vibrate(25)", "Vibrator.vibrate(25)"}},
             {26, false, {}},
         }) {
        const Testing::TestEngine engine;
        // The facts are set before the manager is first used, since it asks the device only once.
        Platform::DeviceFacts::Current().apiLevel = device.apiLevel;
        Platform::DeviceFacts::Current().hasVibrator = device.hasVibrator;
        EXPECT_EQ(VibrationManager::IsVibrationsAvailable(), device.hasVibrator);
        // Drops the calls made while the manager was finding out about the device; any repeated
        // question would then show up in the comparison.
        Platform::JavaBridge::Current().calls.clear();

        VibrationManager::DefaultVibrate(DefaultVibrationType::Light);
        VibrationManager::DefaultVibrate(DefaultVibrationType::Light);
        VibrationManager::CustomSingleVibrate(25, 9, 0.5f);
        EXPECT_EQ(Platform::JavaBridge::Current().calls, device.calls);
    }
}

TEST(Vibration, RefusesAnUnknownPreset) {
    const Testing::TestEngine engine;
    EXPECT_THROW(VibrationManager::DefaultVibrate(DefaultVibrationType(3)), std::out_of_range);
}

} // namespace
