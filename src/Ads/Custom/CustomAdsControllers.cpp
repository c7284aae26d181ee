/*
 * Adapts the ads library to the common controller interface, and adds a mock that works without
 * it. The Android controller registers itself as the library's listener, so a request is ended by
 * onAdReady or onAdError, and a show that found an ad is completed by onAdClosed.
 */
#include "Ads/Custom/CustomAdsControllers.h"

#include "Ads/AdMob/AdMobBannerWrapper.h"
#include "Core/ApplicationSupport/ExternalSettingsProvider.h"

namespace Ads::Custom {

CustomAdsControllerAndroid::CustomAdsControllerAndroid() {
    // Initialising comes first, because registering the listener throws without it.
    CustomAds::initialize();
    CustomAds::setAdsStatusListener(*this);
}

bool CustomAdsControllerAndroid::Available() const {
    return ApplicationSupport::ExternalSettingsProvider::KavelSDKEnabled();
}

bool CustomAdsControllerAndroid::RequestNewAd() {
    CustomAds::cacheInterstitial();
    return true;
}

void CustomAdsControllerAndroid::Show(AdPlacement placement, AdLifecycleEvent onCompleted, AdLifecycleEvent onCancelled,
                                      AdLifecycleEvent onFailed) {
    // TaskCompleted() takes no arguments, so the base class is given the callbacks before the show
    // can end.
    AbstractAdsController::Show(placement, std::move(onCompleted), std::move(onCancelled), std::move(onFailed));
    if (CustomAds::hasLoadedAd())
        return CustomAds::showInterstitial();
    // With no ad loaded the show ends here, by the same two calls as in onAdClosed, so that the
    // caller is not left waiting.
    TaskCompleted();
    AdDisplayed();
}

void CustomAdsControllerAndroid::onAdReady() {
    Trace("{0}: READY!");
    EndRequest(true);
}

void CustomAdsControllerAndroid::onAdError() {
    EndRequest(false);
    Trace("{0}: ERROR!");
    AdError();
}

void CustomAdsControllerAndroid::onAdClosed() {
    Trace("{0}: CLOSED!");
    EndRequest(false);
    TaskCompleted();
    AdDisplayed();
    AdMob::AdMobBannerWrapper::Refresh();
}

bool CustomAdsControllerMock::RequestNewAd() {
    EndRequest(true);
    return true;
}

void CustomAdsControllerMock::Show(AdPlacement /*placement*/, AdLifecycleEvent onCompleted,
                                   AdLifecycleEvent /*onCancelled*/, AdLifecycleEvent /*onFailed*/) {
    // Cleared before the callback, so that code run by it finds the state as it is after the show.
    Ready = false;
    onCompleted();
}

} // namespace Ads::Custom
