/*
 * Sets up the ad controllers that the settings allow and routes each request for an ad to one that
 * the mediation draws. Init registers the controllers and starts their first loads; until it has
 * run, requests are answered at once and ShowBanner does nothing. The show methods hide the banner
 * and hand the controller wrapped callbacks, which refill empty controllers and bring the banner
 * back. Both kinds of fullscreen ad stamp the same adDisplayed, which spaces out interstitials.
 */
#include "Ads/AdsManager.h"

#include "Ads/AdMob/AdMobBannerWrapper.h"
#include "Ads/AdMob/AdMobFullscreenController.h"
#include "Ads/AdMob/AdMobVideoController.h"
#include "Ads/CrossPromo/CrossPromoFullscreenController.h"
#include "Ads/Custom/CustomAdsControllers.h"
#include "Ads/Mediation/AdsMediation.h"
#include "Core/ApplicationSupport/ApplicationSettingsProvider.h"
#include "Core/ApplicationSupport/ExternalSettingsProvider.h"
#include "Core/Game/GameFeature.h"
#include "Core/Game/GameManager.h"
#include "Platform/Device/ConsentService.h"

namespace Ads {

using namespace Platform;
using ApplicationSupport::ApplicationSettingsProvider;
using ApplicationSupport::ExternalSettingsProvider;
using Mediation::AdsMediation;
using Utility::Logs::DebugLog;

namespace {

// A family-friendly app is tagged as for children whatever the user's age. Otherwise an
// unconfirmed age gives Unspecified, and only a confirmed one becomes False for an adult or True
// for a minor.
RequestTag ChildTag() {
    if (ApplicationSettingsProvider::Current().familyFriendly)
        return RequestTag::True;
    const Game::IUserProperties& user = Game::GameFeature::UserProperties();
    if (!user.AgeConfirmed())
        return RequestTag::Unspecified;
    return user.AdultUser() ? RequestTag::False : RequestTag::True;
}

} // namespace

bool AdsManager::AdsEnabled() {
    return ExternalSettingsProvider::KavelSDKEnabled() || ExternalSettingsProvider::AdmobEnabled();
}

bool AdsManager::VideoAdsEnabled() {
    return AdsEnabled() && ExternalSettingsProvider::DailyVideo();
}

void AdsManager::UpdateAdsConfiguration() {
    const RequestTag tag = ChildTag();
    MobileAds::Current().configuration = {.underAgeOfConsent = tag, .childDirectedTreatment = tag};
}

// Registers a controller once under its class name. A repeated Init skips names already in the
// map, while a controller whose condition was off or whose creation threw is absent and gets
// another chance.
template <class T>
void AdsManager::InitController(bool condition, const ControllerCreationMethod& createMethod) {
    const std::string name = ShortTypeName(typeid(T));
    const bool exists = initializedControllers.contains(name);
    if (exists || !condition)
        return DebugLog::LogFormat("AdsManager.InitController<{0}> rejected: condition={1}; exists={2}", name,
                                   condition, exists);
    try {
        // createMethod runs before the map gains an entry, so an exception leaves no entry behind,
        // and the catch lets the other controllers still be set up.
        initializedControllers.emplace(name, createMethod());
        DebugLog::LogFormat("AdsManager.InitController<{0}>()", name);
    } catch (const std::exception& error) {
        DebugLog::LogErrorFormat("AdsManager.InitController<{0}>() EXCEPTION:", name);
        DebugLog::LogException(error);
    }
}

void AdsManager::Init() {
    using CrossPromo::CrossPromoFullscreenController;
    using Custom::CustomAdsControllerAndroid;

    DebugLog::LogFormat("AdsController.Init; AdsEnabled={0}; AE={1}; BE={2}; CFE={3};", AdsEnabled(),
                        ExternalSettingsProvider::AdmobEnabled(), ExternalSettingsProvider::KavelSDKEnabled(),
                        ExternalSettingsProvider::CrossPromoCreativesEnabled());
    started = true;
    noAdsInterval = AdsMediation::Config().NoAdsInterval();

    // The order matters: of two controllers that match a source, the later one gets it.
    InitController<CrossPromoFullscreenController>(ExternalSettingsProvider::CrossPromoCreativesEnabled(), [] {
        const auto controller = std::make_shared<CrossPromoFullscreenController>();
        AdsMediation::AddSource(AdPlacement::Interstitial, controller);
        AdsMediation::AddSource(AdPlacement::Rewarded, controller);
        return controller;
    });
    if (ExternalSettingsProvider::AdmobEnabled())
        InitAdMob();
    InitController<CustomAdsControllerAndroid>(ExternalSettingsProvider::KavelSDKEnabled(), [] {
        const auto controller = std::make_shared<CustomAdsControllerAndroid>();
        AdsMediation::AddSource(controller);
        return controller;
    });

    for (const AdPlacement placement : {AdPlacement::Interstitial, AdPlacement::Rewarded})
        for (IAdsController* controller : AdsMediation::GetControllers(placement))
            controller->RequestNew();
}

void AdsManager::InitAdMob() {
    if (!ApplicationSettingsProvider::Current().googleUMPEnabled || ConsentService::Current().CanRequestAds()) {
        // The configuration is set before Initialize, so that the SDK starts with the child tags
        // in place.
        UpdateAdsConfiguration();
        MobileAds::Current().Initialize();
    }

    // Made outside the creation methods because both may register it: with FullscreenAsVideo on,
    // the same interstitial controller also serves the rewarded placement. The lambdas may capture
    // by reference because InitController runs them before it returns.
    const auto fullscreen = std::make_shared<AdMob::AdMobFullscreenController>();
    InitController<AdMob::AdMobFullscreenController>(true, [&] {
        AdsMediation::AddSource(AdPlacement::Interstitial, fullscreen);
        return fullscreen;
    });
    InitController<AdMob::AdMobVideoController>(ExternalSettingsProvider::DailyVideo(), [&] {
        const auto video = std::make_shared<AdMob::AdMobVideoController>();
        AdsMediation::AddSource(AdPlacement::Rewarded, video);
        if (ExternalSettingsProvider::FullscreenAsVideo())
            AdsMediation::AddSource(AdPlacement::Rewarded, fullscreen);
        return video;
    });
}

void AdsManager::UpdateControllers(AdPlacement placement) {
    const auto isEmpty = [](const IAdsController& controller) { return !controller.IsReady(); };
    for (IAdsController* controller : AdsMediation::GetControllers(placement, isEmpty))
        controller->RequestNew();
}

bool AdsManager::InterstitialIsDue() const {
    // The age must exceed the interval: with an interval of 2 minutes, an ad begun 1 minute ago
    // blocks the interstitial, and so does one begun exactly 2 minutes ago. Before the first ad
    // there is no time to compare, so the interstitial is due.
    return !adDisplayed || (DateTime::Now() - *adDisplayed).TotalMinutes() > noAdsInterval;
}

void AdsManager::ShowInterstitial(AdLifecycleEvent onCompleted) {
    // Asked before the controllers exist, the mediation would keep its empty draw for the rest of the run.
    if (!Instance()->started)
        return onCompleted();
    DebugLog::Log("AdsController.ShowInterstitial");
    if (!AdsEnabled()) {
        DebugLog::Log("AdsController.ShowInterstitial: AdsDisabled");
        return onCompleted();
    }
    if (!Instance()->InterstitialIsDue()) {
        DebugLog::Log("AdsController.ShowInterstitial: Skipping too frequent interstitial");
        ShowBanner();
        return onCompleted();
    }

    DebugLog::Log("AdsController.ShowInterstitial: Fetching controller");
    IAdsController* controller = AdsMediation::RandomizeController(AdPlacement::Interstitial);
    if (!controller) {
        // An empty draw starts loads for the controllers that are not ready, so that a later
        // request may find an ad; this one is completed without waiting.
        UpdateControllers(AdPlacement::Interstitial);
        ShowBanner();
        return onCompleted();
    }

    HideBanner();
    Instance()->adDisplayed = DateTime::Now();
    const auto onClosed = [onCompleted = std::move(onCompleted)] {
        // The caller goes first, then the refill. ShowBanner comes last and so judges the scene
        // that is active after the caller has acted.
        onCompleted();
        UpdateControllers(AdPlacement::Interstitial);
        ShowBanner();
    };
    controller->Show(AdPlacement::Interstitial, Unowned(onClosed));
}

void AdsManager::ShowRewardedVideo(AdLifecycleEvent onCompleted, AdLifecycleEvent onCancelled) {
    if (!Instance()->started)
        return onCompleted();
    DebugLog::Log("AdsController.ShowRewardedVideo");
    if (!VideoAdsEnabled()) {
        DebugLog::Log(AdsEnabled() ? "AdsController.ShowRewardedVideo: ExternalDailyVideoDisabled"
                                   : "AdsController.ShowRewardedVideo: AdsDisabled");
        return onCompleted();
    }

    DebugLog::Log("AdsController.ShowRewardedVideo: Fetching controller");
    IAdsController* controller = AdsMediation::RandomizeController(AdPlacement::Rewarded);
    if (!controller) {
        UpdateControllers(AdPlacement::Rewarded);
        return onCompleted();
    }

    HideBanner();
    // Wraps an outcome so that either ending refills the placement, informs the caller and
    // restores the banner, in that order.
    const auto endingIn = [](AdLifecycleEvent outcome) -> AdLifecycleEvent {
        return Unowned([outcome = std::move(outcome)] {
            UpdateControllers(AdPlacement::Rewarded);
            outcome();
            ShowBanner();
        });
    };
    // The same callback serves completion and failure: a video that cannot be shown still earns
    // the reward, and only onCancelled withholds it.
    const AdLifecycleEvent rewarded = endingIn(std::move(onCompleted));
    controller->Show(AdPlacement::Rewarded, rewarded, endingIn(std::move(onCancelled)), /*onFailed=*/rewarded);
    // Rewarded videos are not held to the interval themselves, but they push back the next
    // interstitial.
    Instance()->adDisplayed = DateTime::Now();
}

void AdsManager::ShowBanner() {
    if (!ExternalSettingsProvider::AdmobEnabled() || !Instance()->started)
        return;
    if (!Game::GameManager::ActiveSceneSupportsBanner())
        return HideBanner();
    DebugLog::Log("\t\t\t SHOW BANNER");
    FindOrCreateAdMobWrapper().ShowBanner();
    Instance()->OnBannerVisibilityChanged(true);
}

void AdsManager::HideBanner() {
    DebugLog::Log("\t\t\t HIDE BANNER");
    FindOrCreateAdMobWrapper().HideBanner();
    Instance()->OnBannerVisibilityChanged(false);
}

void AdsManager::OnBannerVisibilityChanged(bool visible) {
    // Stored before the event is raised, so a listener that reads IsBannerVisible gets the new
    // value.
    isBannerVisible = visible;
    bannerVisibilityChanged.Raise(visible);
}

// Reuses a live wrapper, since the wrapper keeps the last show or hide order for later banners; a
// second one would start without it.
IBannerController& AdsManager::FindOrCreateAdMobWrapper() {
    if (const auto wrapper = AdMob::AdMobBannerWrapper::Instance()) {
        DebugLog::LogFormat("\t ADMOB WRAPPER FOUND: {0}", wrapper->Owner().Name());
        return *wrapper;
    }
    auto& wrapper = Scene::Root().AddChild("AdMob Wrapper").Add<AdMob::AdMobBannerWrapper>();
    DebugLog::LogFormat("\t ADMOB WRAPPER CREATED: {0}", wrapper.Owner().Name());
    return wrapper;
}

} // namespace Ads
