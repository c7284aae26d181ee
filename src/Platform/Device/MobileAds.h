#pragma once

#include "Platform/Runtime/Event.h"
#include "Platform/Runtime/Global.h"

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Platform {

enum class RequestTag { Unspecified, True, False };

struct AdRequestConfiguration {
    RequestTag underAgeOfConsent = RequestTag::Unspecified;
    RequestTag childDirectedTreatment = RequestTag::Unspecified;
};

struct AdReward {
    std::string type;
    int amount = 0;
};

/// A loaded interstitial or rewarded ad. It can be shown once; that ends in FailedToShow, or in Opened and Closed.
/// A handler may let go of the ad.
class FullscreenAd : public Tracked, public std::enable_shared_from_this<FullscreenAd> {
public:
    static constexpr float VIDEO_SECONDS = 5;

    explicit FullscreenAd(std::optional<AdReward> rewardItem) : rewardItem(std::move(rewardItem)) {}

    [[nodiscard]] bool CanShow() const;
    /// The reward, if it was earned, comes just before Closed.
    void Show(Callback<const AdReward&> onRewarded = nullptr);

    Event<> Opened;
    Event<const std::string& /*message*/> FailedToShow;
    Event<> Closed;

private:
    std::optional<AdReward> rewardItem;
    bool used = false;
};

/// A banner along the bottom of the screen. It is up while it is loaded and not hidden, until it is destroyed.
class BannerView : public Tracked {
public:
    /// Its height follows that of the screen. Both are in density-independent pixels.
    static float HeightInDp(float screenHeight) { return screenHeight <= 400 ? 32 : screenHeight <= 720 ? 50 : 90; }

    explicit BannerView(std::string unitId) : unitId(std::move(unitId)) {}

    void Load();
    void Show() { SetHidden(false); }
    void Hide() { SetHidden(true); }
    /// For the interface. A placeholder leads nowhere, so the player is back at once.
    void Tap();

    Event<> Loaded;
    Event<const std::string& /*message*/> LoadFailed;
    Event<> Opened;
    Event<> Closed;

private:
    void SetHidden(bool value);

    std::string unitId;
    bool loaded = false;
    bool hidden = false;
};

/// Stands in for the mobile ads SDK. Its ads are placeholders on the AdOverlay, and it uses no network. It answers in
/// a later frame, and loads whether or not it has been initialised.
class MobileAds {
public:
    using Error = std::optional<std::string>;
    using LoadCompletion = Callback<const std::shared_ptr<FullscreenAd>&, const Error&>;

    static constexpr std::string_view TEST_APP_ID = "test-app";
    static constexpr std::string_view TEST_BANNER_ID = "test-banner";
    static constexpr std::string_view TEST_INTERSTITIAL_ID = "test-interstitial";
    static constexpr std::string_view TEST_REWARDED_ID = "test-rewarded";

    static MobileAds& Current() { return Global<MobileAds>(); }

    void Initialize() { initialized = true; }
    void LoadInterstitial(std::string unitId, LoadCompletion completed);
    void LoadRewarded(std::string unitId, LoadCompletion completed);

    AdRequestConfiguration configuration;
    bool initialized = false;
    std::deque<std::string> requestedUnits;

    // A test may set how it answers.
    Error loadError;
    Error showError;
    bool adsExpired = false; ///< No fullscreen ad can be shown.

private:
    void Load(std::string unitId, std::optional<AdReward> rewardItem, LoadCompletion completed);
};

} // namespace Platform
