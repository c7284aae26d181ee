#pragma once

#include "Ads/AdMob/AbstractAdMobController.h"

namespace Ads::AdMob {

/// AdMob's rewarded videos: the only ads that the player can cancel, by closing one before its reward.
class AdMobVideoController final : public AbstractAdMobController {
public:
    using IAdsController::Show;

    [[nodiscard]] bool Available() const override;
    void Show(AdPlacement placement, AdLifecycleEvent onCompleted, AdLifecycleEvent onCancelled,
              AdLifecycleEvent onFailed) override;

private:
    bool RequestNewAd() override;
    void OnLoadCompleted(const std::shared_ptr<Platform::FullscreenAd>& rewardedAd,
                         const Platform::MobileAds::Error& error);
    void HandleRewardBasedVideoFailedToLoad(const Platform::MobileAds::Error& error);
    void HandleRewardBasedVideoRewarded(const Platform::AdReward& reward);
    void HandleRewardedAdFailedToShow(const std::string& message);
    void HandleRewardBasedVideoClosed();
};

} // namespace Ads::AdMob
