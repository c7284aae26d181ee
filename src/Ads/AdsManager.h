#pragma once

#include "Ads/AdLifecycleEvent.h"
#include "Core/Mediation/AdPlacement.h"
#include "Foundation/Utility/AbstractVeshSingleton.h"
#include "Platform/Runtime/DateTime.h"
#include "Platform/Runtime/Event.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace Ads {

class IAdsController;
class IBannerController;

/// The one switchboard through which the game shows ads.
///
/// A fullscreen request calls back exactly once: at once if there is nothing to show, or else when the ad is over. The
/// player is never punished for a missing ad, so only closing a video early counts as cancelled. Until Init() no ad is
/// asked for: the first-run questions come first.
class AdsManager : public Utility::AbstractVeshSingleton<AdsManager> {
public:
    /// Whether an ad network is on. Cross-promotion alone does not count.
    static bool AdsEnabled();
    static bool VideoAdsEnabled();

    /// Tells the ads SDK whether it is serving a child.
    static void UpdateAdsConfiguration();
    /// Makes the controllers that are switched on and still missing, and starts their loads. It may run again.
    void Init();

    /// Skipped if another fullscreen ad began too recently.
    static void ShowInterstitial(AdLifecycleEvent onCompleted);
    /// `onCompleted` means that the reward is due.
    static void ShowRewardedVideo(AdLifecycleEvent onCompleted, AdLifecycleEvent onCancelled);

    /// Hides it instead in a scene that takes no banner, and does nothing while AdMob is off.
    static void ShowBanner();
    static void HideBanner();
    static bool IsBannerVisible() { return Instance()->isBannerVisible; }
    /// Raised by every order, whether or not it changed anything.
    static Platform::Event<bool>& BannerVisibilityChanged() { return Instance()->bannerVisibilityChanged; }

private:
    /// Makes a controller and offers it to the mediation.
    using ControllerCreationMethod = std::function<std::shared_ptr<IAdsController>()>;

    /// Has every controller of the placement that is not ready load an ad.
    static void UpdateControllers(AdPlacement placement);
    static IBannerController& FindOrCreateAdMobWrapper();

    void InitAdMob();
    template <class T>
    void InitController(bool condition, const ControllerCreationMethod& createMethod);
    [[nodiscard]] bool InterstitialIsDue() const;
    void OnBannerVisibilityChanged(bool visible);

    std::optional<Platform::DateTime> adDisplayed; ///< When the last fullscreen ad began.
    float noAdsInterval = 0;                       ///< In minutes.
    std::map<std::string, std::shared_ptr<IAdsController>> initializedControllers; ///< By class name.
    bool started = false;
    bool isBannerVisible = false;
    Platform::Event<bool> bannerVisibilityChanged;
};

} // namespace Ads
