/*
 * Settles feature switches from two sources: the built-in application settings and an optional
 * server record that FromJson stores in the singleton. Until a document has parsed, Ready() is
 * false and the getters fall back on built-in values, defaults or plain false. Ready() has to be
 * tested before Server() in each expression, because Server() dereferences the optional and an
 * empty one is undefined behaviour. The switches are worked out anew on each call, so a document
 * that arrives later takes effect at the next question.
 */
#include "Core/ApplicationSupport/ExternalSettingsProvider.h"

#include "Core/ApplicationSupport/ApplicationSettingsProvider.h"
#include "Core/Game/NativeRateUs.h"
#include "Core/Mediation/AdsMediationConfig.h"
#include "Foundation/Utility/Logs/DebugLog.h"
#include "Platform/Storage/Json.h"

namespace ApplicationSupport {

namespace {

const ApplicationSettings& BuiltIn() {
    return ApplicationSettingsProvider::Current();
}

} // namespace

bool ExternalSettingsProvider::FromJson(std::string_view text) {
    try {
        // The assignment happens only after parsing has succeeded, so a bad document leaves an
        // earlier good record in force.
        settings = Platform::FromJson<ApplicationExternalSettings>(text);
        return true;
    } catch (const std::exception& error) {
        Utility::Logs::DebugLog::LogException(error);
        return false;
    }
}

// Gives a reference to the stored string, not a copy. Both branches must stay std::string lvalues,
// since a temporary would leave the caller with a dangling reference. An empty server address
// counts as not given.
const std::string& ExternalSettingsProvider::ExternalCrossPromoURL() {
    const bool replaced = Ready() && !Server().CrossPromoConfigUrl.empty();
    return replaced ? Server().CrossPromoConfigUrl : BuiltIn().crossPromoURL;
}

const std::string& ExternalSettingsProvider::ExternalFullscreenCreativesConfigURL() {
    const bool replaced = Ready() && !Server().FullscreenCreativesConfigUrl.empty();
    return replaced ? Server().FullscreenCreativesConfigUrl : BuiltIn().crossPromoCreativeConfigUrl;
}

// Both sides must agree once the server's record is there: the server can switch off what the
// build has on, but never switch on what the build has off. Built-in true and server false gives
// false; built-in false gives false with any server value.
bool ExternalSettingsProvider::AdmobEnabled() {
    return BuiltIn().admobEnabled && (!Ready() || Server().AdmobEnabled);
}

bool ExternalSettingsProvider::DailyVideo() {
    return BuiltIn().dailyVideoEnabled && (!Ready() || Server().DailyVideoEnabled);
}

// The server's flag has the opposite sense, hence the extra negation: DisableVideoLock set to true
// lifts a lock that the build has on.
bool ExternalSettingsProvider::ImagesLockedByVideo() {
    return BuiltIn().imagesLockedByVideo && (!Ready() || !Server().DisableVideoLock);
}

bool ExternalSettingsProvider::LevelSystemEnabled() {
    return BuiltIn().levelSystemEnabled && (!Ready() || Server().LevelSystemEnabled);
}

// No built-in value takes part, so the answer is false until the server says otherwise.
bool ExternalSettingsProvider::FullscreenAsVideo() {
    return Ready() && Server().FullscreenAsVideo;
}

bool ExternalSettingsProvider::KavelSDKEnabled() {
    return BuiltIn().kavelSDKEnabled && (!Ready() || Server().KavelSDKEnabled);
}

bool ExternalSettingsProvider::KavelAnalyticsEnabled() {
    return BuiltIn().kavelAnalyticsEnabled && (!Ready() || Server().KavelAnalyticsEnabled);
}

bool ExternalSettingsProvider::MainMenuBannerEnabled() {
    return Ready() && Server().MainMenuBanner;
}

// An empty built-in address keeps cross promotion off, whatever the server's switch says.
bool ExternalSettingsProvider::CrossPromoEnabled() {
    return !BuiltIn().crossPromoURL.empty() && (!Ready() || Server().CrossPromoEnabled);
}

bool ExternalSettingsProvider::CrossPromoPersists() {
    return Ready() && Server().CrossPromoPersists;
}

bool ExternalSettingsProvider::CrossPromoCreativesEnabled() {
    return !BuiltIn().crossPromoCreativeConfigUrl.empty() &&
           (!Ready() || (Server().CrossPromoFullscreensEnabled && BuiltIn().crossPromoFullscreensEnabled));
}

bool ExternalSettingsProvider::RateUsInSettings() {
    return Game::NativeRateUs::Available() && (!Ready() || Server().RateUsInSettings);
}

// Here the server's value replaces the built-in one outright, so it can turn the flag either way.
bool ExternalSettingsProvider::DisableNotifications() {
    return Ready() ? Server().DisableNotifications : BuiltIn().disableNotifications;
}

bool ExternalSettingsProvider::DisableParentalGateOnCross() {
    return Ready() && Server().DisableParentalGateOnCross;
}

bool ExternalSettingsProvider::CarouselBannerEnable() {
    return !BuiltIn().carouselBannerSettingsUrl.empty() && (!Ready() || BuiltIn().multiScrollGalleryEnabled);
}

Ads::Mediation::AdsMediationConfig& ExternalSettingsProvider::AdsMediation() {
    // The order matters: Server() needs Ready(), and Available() may be asked only of a config
    // that is present.
    const bool usable = Ready() && Server().AdsMediationConfig && Server().AdsMediationConfig->Available();
    return usable ? *Server().AdsMediationConfig : Ads::Mediation::AdsMediationConfig::DefaultConfig();
}

// Returns a copy, so a caller's record stays as it was when a later document replaces the server's
// settings.
CrossPromoGridSettings ExternalSettingsProvider::CrossPromoGridSettings() {
    const bool usable = Ready() && Server().CrossPromoGridSettings.IsValid();
    return usable ? Server().CrossPromoGridSettings : CrossPromoGridSettings::DefaultConfig();
}

HintAdsSettings ExternalSettingsProvider::HintAdsSettings() {
    const bool usable = Ready() && Server().HintAdsSettings.IsValid();
    return usable ? Server().HintAdsSettings : HintAdsSettings::DefaultConfig();
}

} // namespace ApplicationSupport
