#pragma once

#include "Ads/AbstractAdsController.h"
#include "Ads/Custom/CustomAds.h"

namespace Ads::Custom {

/// The maker's library as a source. Its ads are plain interstitials, so closing one completes the caller.
class CustomAdsControllerAndroid final : public AbstractAdsController, public IAdsListerner {
public:
    using IAdsController::Show;
    static constexpr std::string_view ALIAS = "custom";

    /// Starts the library, and throws if that fails.
    CustomAdsControllerAndroid();

    [[nodiscard]] std::string_view Alias() const override { return ALIAS; }
    [[nodiscard]] bool Available() const override;
    void Show(AdPlacement placement, AdLifecycleEvent onCompleted, AdLifecycleEvent onCancelled,
              AdLifecycleEvent onFailed) override;

private:
    [[nodiscard]] bool IsImplementationReady() const override { return CustomAds::hasLoadedAd(); }
    bool RequestNewAd() override;

    void onAdReady() override;
    void onAdError() override;
    void onAdClosed() override;
};

/// A source that loads at once, shows nothing and always completes. The game never makes one.
class CustomAdsControllerMock final : public AbstractAdsController {
public:
    using IAdsController::Show;
    static constexpr std::string_view ALIAS = "mock";

    [[nodiscard]] std::string_view Alias() const override { return ALIAS; }
    [[nodiscard]] bool Available() const override { return true; }
    void Show(AdPlacement placement, AdLifecycleEvent onCompleted, AdLifecycleEvent onCancelled,
              AdLifecycleEvent onFailed) override;

private:
    [[nodiscard]] bool IsImplementationReady() const override { return true; }
    bool RequestNewAd() override;
};

} // namespace Ads::Custom
