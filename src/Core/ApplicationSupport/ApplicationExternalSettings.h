#pragma once

#include <memory>
#include <string>

namespace Platform {
class Archive;
}

namespace Ads::Mediation {
class AdsMediationConfig;
}

namespace ApplicationSupport {

/// Where the cross-promotion tiles go among the gallery's pages.
struct CrossPromoGridSettings {
    static CrossPromoGridSettings DefaultConfig();

    [[nodiscard]] bool IsValid() const { return Start >= 0 && Interval > 0; }
    void Fields(Platform::Archive& field);
    bool operator==(const CrossPromoGridSettings&) const = default;

    int Start = 0;
    int Interval = 0;
};

/// When a picture offers hints for a video. Times are in seconds.
struct HintAdsSettings {
    static HintAdsSettings DefaultConfig() { return {180, 240, 4, 2}; }

    [[nodiscard]] bool IsValid() const { return Start >= 0 && Interval > 0 && TimeVisible > 0 && HintsBonus > 0; }
    void Fields(Platform::Archive& field);
    bool operator==(const HintAdsSettings&) const = default;

    int Start = 0;
    int Interval = 0;
    int TimeVisible = 0;
    int HintsBonus = 0;
};

/// The server's settings document, with which operators switch features without a new build. An absent key means off.
/// A member that cannot be read counts as absent, and the rest of the document holds.
struct ApplicationExternalSettings {
    void Fields(Platform::Archive& field);

    std::string CrossPromoConfigUrl;
    std::string FullscreenCreativesConfigUrl;
    bool AdmobEnabled = false;
    bool DailyVideoEnabled = false;
    bool DisableVideoLock = false;
    bool FullscreenAsVideo = false;
    bool KavelSDKEnabled = false;
    bool KavelAnalyticsEnabled = false;
    bool MainMenuBanner = false;
    bool CrossPromoEnabled = false;
    bool CrossPromoPersists = false;
    bool CrossPromoFullscreensEnabled = false;
    bool RateUsInSettings = false;
    bool DisableNotifications = false;
    bool LevelSystemEnabled = false;
    bool DisableParentalGateOnCross = false;
    std::shared_ptr<Ads::Mediation::AdsMediationConfig> AdsMediationConfig;
    ApplicationSupport::CrossPromoGridSettings CrossPromoGridSettings;
    ApplicationSupport::HintAdsSettings HintAdsSettings;
};

} // namespace ApplicationSupport
