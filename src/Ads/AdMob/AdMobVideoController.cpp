/*
 * Loads one AdMob rewarded video ahead and reports its reward and its closing as two separate
 * steps. OnLoadCompleted keeps a loaded video and subscribes to its events, while the reward
 * handler is handed over only in Show. A reward completes the task; the close frees the video,
 * ends the task and asks for the next video.
 */
#include "Ads/AdMob/AdMobVideoController.h"

#include "Ads/AdsSettings.h"
#include "Core/ApplicationSupport/ExternalSettingsProvider.h"

namespace Ads::AdMob {

using namespace Platform;

bool AdMobVideoController::Available() const {
    using ApplicationSupport::ExternalSettingsProvider;
    // DailyVideo is read at each call, so switching it off also withdraws a controller that
    // already exists.
    return ExternalSettingsProvider::AdmobEnabled() && ExternalSettingsProvider::DailyVideo();
}

bool AdMobVideoController::RequestNewAd() {
    ReleaseIfExpired();
    if (ad) {
        Trace("{0} requestNewAd FAILED: rewardedAd exists");
        return false;
    }
    MobileAds::Current().LoadRewarded(AdsSettings::GetAdMobRewardedVideoId(),
                                      {this, &AdMobVideoController::OnLoadCompleted});
    return true;
}

void AdMobVideoController::OnLoadCompleted(const std::shared_ptr<FullscreenAd>& rewardedAd,
                                           const MobileAds::Error& error) {
    if (error || !rewardedAd)
        return HandleRewardBasedVideoFailedToLoad(error);

    ad = rewardedAd;
    ad->Opened.Add(this, [this] { Trace("{0}: HandleRewardBasedVideoOpened event received"); });
    ad->FailedToShow.Add(this, &AdMobVideoController::HandleRewardedAdFailedToShow);
    ad->Closed.Add(this, &AdMobVideoController::HandleRewardBasedVideoClosed);
    Trace("{0}: HandleRewardBasedVideoLoaded event received");
    EndRequest(true);
}

void AdMobVideoController::HandleRewardBasedVideoFailedToLoad(const MobileAds::Error& error) {
    Trace("{0}: HandleRewardBasedVideoFailedToLoad event received with message: {1}", error.value_or(NO_MESSAGE));
    EndRequest(false);
    Release();
    AdError();
}

void AdMobVideoController::Show(AdPlacement placement, AdLifecycleEvent onCompleted, AdLifecycleEvent onCancelled,
                                AdLifecycleEvent onFailed) {
    AbstractAdsController::Show(placement, std::move(onCompleted), std::move(onCancelled), std::move(onFailed));
    if (IsImplementationReady())
        return ad->Show({this, &AdMobVideoController::HandleRewardBasedVideoRewarded});
    // With no ready video the caller is completed rather than cancelled, so the player gets the
    // reward without watching.
    Release();
    TaskCompleted();
    AdDisplayed();
}

void AdMobVideoController::HandleRewardBasedVideoRewarded(const AdReward& reward) {
    Trace("{0}: HandleRewardBasedVideoRewarded event received for {1} {2}", reward.amount, reward.type);
    // The video is still held here; it is released only when it closes.
    TaskCompleted();
}

void AdMobVideoController::HandleRewardedAdFailedToShow(const std::string& message) {
    Trace("{0}: HandleRewardedAdFailedToShow event received with message: {1}", message);
    FailShow();
}

void AdMobVideoController::HandleRewardBasedVideoClosed() {
    Trace("{0}: HandleRewardBasedVideoClosed event received");
    Release();
    // Comes after any TaskCompleted from the reward, so it counts as a cancellation only when no
    // reward was given.
    TaskClosed();
    AdDisplayed();
    // After a reward the manager asked for the next video while this one was still held, and was refused.
    RequestNew();
}

} // namespace Ads::AdMob
