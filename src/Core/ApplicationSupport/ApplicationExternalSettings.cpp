#include "Core/ApplicationSupport/ApplicationExternalSettings.h"

#include "Core/ApplicationSupport/ApplicationSettingsProvider.h"
#include "Core/Mediation/AdsMediationConfig.h"
#include "Platform/Storage/Archive.h"

namespace ApplicationSupport {

CrossPromoGridSettings CrossPromoGridSettings::DefaultConfig() {
    const bool isAmazon = ApplicationSettingsProvider::Current().platform == ApplicationPlatform::AMAZON;
    return {.Start = 2, .Interval = isAmazon ? 4 : 10};
}

void CrossPromoGridSettings::Fields(Platform::Archive& field) {
    field("s", Start);
    field("i", Interval);
}

void HintAdsSettings::Fields(Platform::Archive& field) {
    field("s", Start);
    field("i", Interval);
    field("v", TimeVisible);
    field("h", HintsBonus);
}

void ApplicationExternalSettings::Fields(Platform::Archive& field) {
    field("ecpc", CrossPromoConfigUrl);
    field("efcc", FullscreenCreativesConfigUrl);
    field("ae", AdmobEnabled);
    field("dve", DailyVideoEnabled);
    field("dvl", DisableVideoLock);
    field("fav", FullscreenAsVideo);
    field("be", KavelSDKEnabled);
    field("bae", KavelAnalyticsEnabled);
    field("mmbe", MainMenuBanner);
    field("cpe", CrossPromoEnabled);
    field("cpp", CrossPromoPersists);
    field("cpfe", CrossPromoFullscreensEnabled);
    field("ruis", RateUsInSettings);
    field("dn", DisableNotifications);
    field("lse", LevelSystemEnabled);
    field("dpgc", DisableParentalGateOnCross);
    field("mediation", AdsMediationConfig);
    field("gc", CrossPromoGridSettings);
    field("ha", HintAdsSettings);
}

} // namespace ApplicationSupport
