/*
 * Moves a simulated device and window and checks when the screen services take notice of the
 * change.
 */
#include "Foundation/Utility/DeviceScreenService.h"

#include "Foundation/Utility/ScreenUtility.h"
#include "Support/Platform/TestEngine.h"

#include <gmock/gmock.h>

namespace Utility {
namespace {

using Platform::DeviceOrientation;

TEST(DeviceScreenService, ReportsTurnsButNotLyingFlat) {
    Testing::TestEngine engine;
    std::vector<DeviceOrientation> reported;
    DeviceScreenService::OnOrientationChange().Add(
        Platform::Unowned([&](DeviceOrientation next) { reported.push_back(next); }));

    using enum DeviceOrientation;
    // The first Portrait is the starting position, FaceUp and Unknown are passed over, and so the
    // second Portrait is no change.
    for (const DeviceOrientation held : {Portrait, FaceUp, Unknown, Portrait, LandscapeLeft}) {
        Platform::OrientationSensor::Current().forced = held;
        engine.StepSeconds(0.6f);
    }
    EXPECT_THAT(reported, testing::ElementsAre(LandscapeLeft));
}

TEST(DeviceScreenService, TheAspectRatioIsKeptUntilTheWindowTurns) {
    Testing::TestEngine engine({.size = {500, 1000}});
    EXPECT_EQ(DeviceScreenService::DeviceAspectRatio(), 0.5f);
    // 750 by 1000 is 0.75 but still upright, so the first ratio of 0.5 stays; 1000 by 500 lies on
    // its side and is measured anew.
    engine.Resize({750, 1000});
    engine.StepSeconds(0.6f);
    EXPECT_EQ(DeviceScreenService::DeviceAspectRatio(), 0.5f);
    engine.Resize({1000, 500});
    engine.StepSeconds(0.6f);
    EXPECT_EQ(DeviceScreenService::DeviceAspectRatio(), 2);
}

TEST(ScreenUtility, ConvertsByDensityAndSurvivesWithoutOne) {
    Testing::TestEngine engine;
    Platform::Screen::Current().dpi = 320;
    // 160 dots per inch is the scale of 1, so 320 makes a factor of 2.
    EXPECT_EQ(ScreenUtility::PxToDP(160), 80);
    EXPECT_EQ(ScreenUtility::DPToPx(80), 160);
    Platform::Screen::Current().dpi = 0;
    // With a density of 0 the factor is 1, which avoids a division by zero.
    EXPECT_EQ(ScreenUtility::PxToDP(50), 50);
}

} // namespace
} // namespace Utility
