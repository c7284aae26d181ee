/*
 * Lets go of an ad that has expired or could not be shown.
 */
#include "Ads/AdMob/AbstractAdMobController.h"

namespace Ads::AdMob {

void AbstractAdMobController::ReleaseIfExpired() {
    if (Ready && !IsImplementationReady())
        Release();
}

void AbstractAdMobController::Release() {
    Trace("{0}: released");
    ad.reset();
    Ready = false;
}

// The ad is released first, so the callbacks already find this source empty and not ready.
void AbstractAdMobController::FailShow() {
    Release();
    AdError();
    TaskFailed();
    AdDisplayed();
}

} // namespace Ads::AdMob
