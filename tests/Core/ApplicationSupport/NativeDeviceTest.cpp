#include "Core/ApplicationSupport/NativeDevice.h"

#include "Core/ApplicationSupport/ATT/AppTrackingTransparencyManager.h"
#include "Platform/Device/DeviceFacts.h"
#include "Platform/Device/JavaBridge.h"
#include "Platform/Device/Launcher.h"
#include "Platform/Device/NativeToast.h"
#include "Platform/Storage/Files.h"
#include "Support/Platform/TestEngine.h"

#include <gmock/gmock.h>

namespace {

using ApplicationSupport::NativeDevice;
using testing::ElementsAre;

TEST(NativeDevice, OpensTheStoreOnlyForAnAppThatIsMissing) {
    const Testing::TestEngine engine;
    Platform::DeviceFacts::Current().installedPackages = {"a.here"};
    NativeDevice::LaunchOrInstallPackage("a.here", "gift");
    NativeDevice::LaunchOrInstallPackage("a&b; c", "");

    // The Java call is made for both packages, and an empty second argument is left out of it.
    // Only the missing package opens a link as well.
    EXPECT_THAT(Platform::JavaBridge::Current().calls,
                ElementsAre(R"(DeviceSupport.launchOrInstall(Activity, "a.here", "gift"))",
                            R"(DeviceSupport.launchOrInstall(Activity, "a&b; c"))"));
    // The name is percent-encoded, as a bare "&" would end the id and start another parameter.
    EXPECT_THAT(Platform::Launcher::Current().openedLinks, ElementsAre("market://details?id=a%26b%3B%20c"));
    EXPECT_TRUE(NativeDevice::IsPackageInstalled("a.here"));
    EXPECT_FALSE(NativeDevice::IsPackageInstalled("a.gone"));
}

TEST(NativeDevice, SavesSharesAndToasts) {
    Testing::TestEngine engine;
    const std::string picture = engine.WriteFile("owl.jpg", "pixels");
    EXPECT_EQ(Platform::Files::ReadText(NativeDevice::CopyMediaToGallery(picture, "Game")), "pixels");

    NativeDevice::CreateSharedMedia(picture, "image/jpeg").Subject("Owl").Message("Look").Share("Share");
    EXPECT_THAT(Platform::Launcher::Current().sharedItems, ElementsAre(testing::FieldsAre(picture, "Owl", "Look")));

    std::vector<Platform::NativeToast> toasts;
    // The listener writes to a local list, so that list has to outlive every step of the engine in
    // this test.
    Platform::NativeToast::Shown().Add(Platform::Unowned([&](const auto& toast) { toasts.push_back(toast); }));
    NativeDevice::ShowToast("Saved", NativeDevice::Gravity::TOP | NativeDevice::Gravity::CENTER_HORIZONTAL,
                            NativeDevice::ToastLength::LONG);
    // 49 is Android's Gravity.TOP, 48, joined with CENTER_HORIZONTAL, 1. The last 1 is
    // Toast.LENGTH_LONG.
    EXPECT_EQ(Platform::JavaBridge::Current().calls.back(), R"(DeviceSupport.showToast(Activity, "Saved", 49, 1))");
    engine.Step();
    EXPECT_THAT(toasts, ElementsAre(testing::FieldsAre("Saved", Platform::NativeToast::Place::Top, 3.5f)));
}

TEST(NativeDevice, KeepsTheFirstApiLevelThatItCouldRead) {
    const Testing::TestEngine engine;
    // The class exists but its field does not, so the first read throws. That failure must not be
    // remembered: the next read finds 30. The later 31 must then be ignored, as the level that was
    // read is kept.
    Platform::JavaObject& version = Platform::JavaBridge::Current().AddClass("android.os.Build$VERSION");
    EXPECT_THROW(NativeDevice::SDKLevel(), Platform::JavaError);
    for (const int level : {30, 31}) {
        version.DefineField("SDK_INT", [level] { return level; });
        EXPECT_EQ(NativeDevice::SDKLevel(), 30);
    }
}

TEST(TrackingConsent, NeverMakesTheCallerWait) {
    using namespace ApplicationSupport::ATT;
    const Testing::TestEngine engine;
    std::vector<AuthorizationStatus> answers{AppTrackingTransparencyManager::TrackingAuthorizationStatus()};
    AppTrackingTransparencyManager::RequestTrackingAuthorization(
        Platform::Unowned([&](AuthorizationStatus status) { answers.push_back(status); }));
    // No step of the engine comes between the request and this check, so the callback must have
    // run inside the request itself.
    EXPECT_THAT(answers, ElementsAre(AuthorizationStatus::Authorized, AuthorizationStatus::Authorized));
}

} // namespace
