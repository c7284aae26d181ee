/*
 * Forwards the hub's ad calls to the static functions of AdsManager, so that the hub needs to know
 * only the AdsSeam interface and none of the ads code.
 */
#pragma once

#include "Ads/AdsManager.h"
#include "Core/Game/HubSeams.h"

namespace Ads {

/// The ads as the game's hub sees them.
class HubAds final : public Game::AdsSeam {
public:
    [[nodiscard]] bool VideoAdsEnabled() const override { return AdsManager::VideoAdsEnabled(); }
    void ShowBanner() override { AdsManager::ShowBanner(); }
    void HideBanner() override { AdsManager::HideBanner(); }
    // The callback comes by value and is moved on, so this object keeps no state between calls.
    void ShowInterstitial(AdLifecycleEvent onCompleted) override {
        AdsManager::ShowInterstitial(std::move(onCompleted));
    }
    void ShowRewardedVideo(AdLifecycleEvent onCompleted, AdLifecycleEvent onCancelled) override {
        AdsManager::ShowRewardedVideo(std::move(onCompleted), std::move(onCancelled));
    }
};

} // namespace Ads
