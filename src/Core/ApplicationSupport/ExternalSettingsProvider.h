#pragma once

#include "Core/ApplicationSupport/ApplicationExternalSettings.h"
#include "Foundation/Utility/AbstractSingleton.h"

#include <optional>
#include <string>
#include <string_view>

namespace ApplicationSupport {

/// The one place to read a feature switch. Each combines the server's settings with the built-in ones, which hold
/// alone until the server's have arrived.
class ExternalSettingsProvider : public Utility::AbstractSingleton<ExternalSettingsProvider> {
public:
    /// Takes the server's document. One that does not parse is logged, changes nothing and gives false.
    bool FromJson(std::string_view text);
    static bool Ready() { return Instance().settings.has_value(); }

    static const std::string& ExternalCrossPromoURL();
    static const std::string& ExternalFullscreenCreativesConfigURL();

    static bool AdmobEnabled();
    static bool DailyVideo();
    static bool ImagesLockedByVideo();
    static bool LevelSystemEnabled();
    static bool FullscreenAsVideo();
    static bool KavelSDKEnabled();
    static bool KavelAnalyticsEnabled();
    static bool MainMenuBannerEnabled();
    static bool CrossPromoEnabled();
    static bool CrossPromoPersists();
    static bool CrossPromoCreativesEnabled();
    static bool RateUsInSettings();
    static bool DisableNotifications();
    static bool DisableParentalGateOnCross();
    static bool CarouselBannerEnable();

    // The server's record if it is usable as a whole, or else the default one.
    static Ads::Mediation::AdsMediationConfig& AdsMediation();
    static ApplicationSupport::CrossPromoGridSettings CrossPromoGridSettings();
    static ApplicationSupport::HintAdsSettings HintAdsSettings();

private:
    /// Only when Ready().
    static const ApplicationExternalSettings& Server() { return *Instance().settings; }

    std::optional<ApplicationExternalSettings> settings;
};

} // namespace ApplicationSupport
