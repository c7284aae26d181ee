/*
 * Loads one AdMob interstitial ahead, holds it in the inherited ad pointer, and shows it on
 * request. A load ends in OnLoadCompleted, which either keeps the ad and subscribes to its events
 * or passes to the failure handler; both paths close the request through EndRequest. After Show,
 * the ad's Closed or FailedToShow event decides how the caller is answered.
 */
#include "Ads/AdMob/AdMobFullscreenController.h"

#include "Ads/AdsSettings.h"
#include "Core/ApplicationSupport/ExternalSettingsProvider.h"

namespace Ads::AdMob {

using namespace Platform;

bool AdMobFullscreenController::Available() const {
    return ApplicationSupport::ExternalSettingsProvider::AdmobEnabled();
}

bool AdMobFullscreenController::RequestNewAd() {
    ReleaseIfExpired();
    // An unexpired ad blocks a new load, so a held interstitial is not overwritten by a second
    // one.
    if (ad) {
        Trace("{0} requestNewAd FAILED: interstitial exists");
        return false;
    }
    MobileAds::Current().LoadInterstitial(AdsSettings::GetAdMobInterstitialId(),
                                          {this, &AdMobFullscreenController::OnLoadCompleted});
    return true;
}

void AdMobFullscreenController::OnLoadCompleted(const std::shared_ptr<FullscreenAd>& interstitial,
                                                const MobileAds::Error& error) {
    if (error || !interstitial)
        return HandleFailedToReceiveAd(error);

    ad = interstitial;
    ad->Opened.Add(this, [this] { Trace("{0}: HandleAdOpened event received"); });
    ad->FailedToShow.Add(this, &AdMobFullscreenController::HandleAdFailedToShow);
    ad->Closed.Add(this, &AdMobFullscreenController::HandleAdClosed);
    Trace("{0}: HandleAdLoaded event received");
    EndRequest(true);
}

void AdMobFullscreenController::HandleFailedToReceiveAd(const MobileAds::Error& error) {
    Trace("{0}: HandleFailedToReceiveAd event received with message: {1}", error.value_or(NO_MESSAGE));
    EndRequest(false);
    AdError();
    // Without an error this was a load that gave a null ad, which the trace above shows only as
    // NO_MESSAGE.
    if (!error)
        Utility::Logs::DebugLog::LogError("Interstitial ad failed to load.");
}

void AdMobFullscreenController::Show(AdPlacement placement, AdLifecycleEvent onCompleted, AdLifecycleEvent onCancelled,
                                     AdLifecycleEvent onFailed) {
    AbstractAdsController::Show(placement, std::move(onCompleted), std::move(onCancelled), std::move(onFailed));
    if (ad)
        ad->Show();
    else
        FailShow();
}

void AdMobFullscreenController::HandleAdFailedToShow(const std::string& message) {
    Trace("{0}: HandleAdFailedToShow event received with message: {1}", message);
    FailShow();
}

void AdMobFullscreenController::HandleAdClosed() {
    Trace("{0}: HandleAdClosed event received");
    // Released before the caller is told, because the completion may ask for the next ad at once
    // and RequestNewAd refuses while one is held.
    Release();
    TaskCompleted();
    AdDisplayed();
}

} // namespace Ads::AdMob
