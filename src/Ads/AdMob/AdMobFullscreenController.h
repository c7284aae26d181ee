/*
 * Declares the AdMob source for interstitials: the public side answers availability and shows an
 * ad, while private handlers take the results of loading and showing.
 */
#pragma once

#include "Ads/AdMob/AbstractAdMobController.h"

namespace Ads::AdMob {

/// AdMob's interstitials. Closing one completes the caller, in whichever placement.
class AdMobFullscreenController final : public AbstractAdMobController {
public:
    using IAdsController::Show;

    [[nodiscard]] bool Available() const override;
    void Show(AdPlacement placement, AdLifecycleEvent onCompleted, AdLifecycleEvent onCancelled,
              AdLifecycleEvent onFailed) override;

private:
    // False means that no load was started, because an unexpired ad is still held.
    bool RequestNewAd() override;
    void OnLoadCompleted(const std::shared_ptr<Platform::FullscreenAd>& interstitial,
                         const Platform::MobileAds::Error& error);
    void HandleFailedToReceiveAd(const Platform::MobileAds::Error& error);
    void HandleAdFailedToShow(const std::string& message);
    void HandleAdClosed();
};

} // namespace Ads::AdMob
