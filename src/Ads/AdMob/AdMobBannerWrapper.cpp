/*
 * Keeps at most one banner view, and remakes it when the orientation changes or a refresh is asked
 * for. A remake drops the old view, waits a second and loads a new one. The wish to show or hide
 * is kept apart from the view, so it carries over to the next. Destroy() ends the subscription,
 * the waiting remakes and the view.
 */
#include "Ads/AdMob/AdMobBannerWrapper.h"

#include "Ads/AdMob/AbstractAdMobController.h"
#include "Ads/AdsSettings.h"
#include "Analytics/CustomEvent.h"
#include "Analytics/CustomEventReporter.h"
#include "Core/ApplicationSupport/ExternalSettingsProvider.h"
#include "Foundation/Utility/DeviceScreenService.h"

namespace Ads::AdMob {

using namespace Platform;
using Analytics::CustomEvent;
using Utility::DeviceScreenService;
using Utility::Logs::DebugLog;

namespace {

void ReportBanner(std::string_view action) {
    Analytics::CustomEventReporter::EventAds(action, ALIAS, CustomEvent::AD_TYPE_BANNER, "", "");
}

std::unique_ptr<BannerView> MakeBannerView() {
    auto view = std::make_unique<BannerView>(AdsSettings::GetAdMobBannerId());
    // The handlers capture nothing, so they do not depend on the wrapper's lifetime.
    view->Loaded.Add([] {
        DebugLog::Log("AdMobBannerWrapper: HandleAdLoaded event received");
        ReportBanner(CustomEvent::AD_VIEW);
    });
    view->LoadFailed.Add([](const std::string& message) {
        DebugLog::LogFormat("AdMobBannerWrapper: HandleFailedToReceiveAd event received with message: {0}", message);
    });
    view->Opened.Add([] {
        DebugLog::Log("AdMobBannerWrapper: HandleAdOpened event received");
        ReportBanner(CustomEvent::AD_CLICK);
    });
    view->Closed.Add([] { DebugLog::Log("AdMobBannerWrapper: HandleAdClosed event received"); });
    return view;
}

} // namespace

bool AdMobBannerWrapper::Available() {
    return ApplicationSupport::ExternalSettingsProvider::AdmobEnabled();
}

void AdMobBannerWrapper::OnStart() {
    RequestBanner();
    DeviceScreenService::OnOrientationChange().Add(this, &AdMobBannerWrapper::OnOrientationChanged);
    // Tells Destroy() that there is a subscription to remove.
    followsOrientation = true;
}

void AdMobBannerWrapper::RequestBanner() {
    DebugLog::Log("AdMobBannerWrapper: RequestBanner");
    // With AdMob off no view is made, which is why showing and hiding check for one.
    if (!Available())
        return;
    bannerView = MakeBannerView();
    bannerView->Load();
    // Applies a HideBanner() that came while there was no view, as in the second that a remake
    // waits.
    if (hidden)
        bannerView->Hide();
}

void AdMobBannerWrapper::ShowBanner() {
    hidden = false;
    if (bannerView)
        bannerView->Show();
}

void AdMobBannerWrapper::HideBanner() {
    hidden = true;
    if (bannerView)
        bannerView->Hide();
}

void AdMobBannerWrapper::OnOrientationChanged() {
    DebugLog::Log("AdMobBannerWrapper: Orientation change requested");
    StartRoutine(RemakeBanner());
}

void AdMobBannerWrapper::Refresh() {
    if (const auto wrapper = Instance())
        wrapper->StartRoutine(wrapper->RemakeBanner());
}

// If two remakes overlap, the later one's view replaces the earlier one's, so one view is left.
Routine AdMobBannerWrapper::RemakeBanner() {
    bannerView.reset();
    co_await Seconds(1);
    RequestBanner();
}

// May run more than once: the exchange lets only the first call after a subscription remove it,
// and the rest finds nothing left to do. The service may be gone first at shutdown, so it is asked
// before it is used.
void AdMobBannerWrapper::Destroy() {
    if (std::exchange(followsOrientation, false) && !DeviceScreenService::Destroyed())
        DeviceScreenService::OnOrientationChange().RemoveAll(this);
    // A remake still waiting would otherwise make a new banner after this.
    StopAllRoutines();
    bannerView.reset();
}

void AdMobBannerWrapper::OnDestroy() {
    AbstractVeshSingleton::OnDestroy();
    Destroy();
}

} // namespace Ads::AdMob
