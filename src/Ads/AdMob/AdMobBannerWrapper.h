#pragma once

#include "Ads/IBannerController.h"
#include "Foundation/Utility/AbstractVeshSingleton.h"
#include "Platform/Device/MobileAds.h"

#include <memory>

namespace Ads::AdMob {

/// Holds the bottom banner. It loads one when it starts, and another only at a refresh. An order to show or hide holds
/// for later banners too.
class AdMobBannerWrapper final : public Utility::AbstractVeshSingleton<AdMobBannerWrapper>, public IBannerController {
public:
    /// Takes the banner away, and loads a new one a second later.
    static void Refresh();

    void RequestBanner() override;
    void ShowBanner() override;
    void HideBanner() override;
    void Destroy() override;

private:
    static bool Available();

    void OnStart() override;
    void OnDestroy() override;
    void OnOrientationChanged();
    Platform::Routine RemakeBanner();

    std::unique_ptr<Platform::BannerView> bannerView;
    bool hidden = false;
    bool followsOrientation = false;
};

} // namespace Ads::AdMob
