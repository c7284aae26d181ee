#include "Core/ApplicationSupport/ApplicationSettings.h"

#include "Platform/Storage/Json.h"

namespace ApplicationSupport {

namespace {

std::string WithoutComments(std::string_view text) {
    std::string kept;
    for (;;) {
        const std::size_t comment = text.find("//");
        const std::size_t lineEnd = text.find('\n', comment);
        if (lineEnd == std::string_view::npos)
            return kept += text;
        kept += text.substr(0, comment);
        text.remove_prefix(lineEnd + 1);
    }
}

} // namespace

ApplicationSettings ApplicationSettings::FromJSON(std::string_view text) {
    return Platform::FromJson<ApplicationSettings>(WithoutComments(text));
}

std::string ApplicationSettings::ToJSON(const ApplicationSettings& settings) {
    return "// This file is generated: do not edit it.\n" + Platform::ToJson(settings);
}

void ApplicationSettings::Fields(Platform::Archive& field) {
    field("platform", platform);
    field("versionLabel", versionLabel);
    field("contentUpdateURL", contentUpdateURL);
    field("crossPromoURL", crossPromoURL);
    field("externalSettingsURL", externalSettingsURL);
    field("palette", palette);
    field("skin", skin);
    field("paintingSpeed", paintingSpeed);
    field("voiceEnabled", voiceEnabled);
    field("galleryEnabled", galleryEnabled);
    field("multiScrollGalleryEnabled", multiScrollGalleryEnabled);
    field("imagesLockedByVideo", imagesLockedByVideo);
    field("disableNotifications", disableNotifications);
    field("familyFriendly", familyFriendly);
    field("reminderNotificationEnabled", reminderNotificationEnabled);
    field("levelSystemEnabled", levelSystemEnabled);
    field("admobEnabled", admobEnabled);
    field("admobAppId", admobAppId);
    field("admobBannerId", admobBannerId);
    field("admobInterstitialId", admobInterstitialId);
    field("dailyVideoEnabled", dailyVideoEnabled);
    field("admobDailyRewardedVideoId", admobDailyRewardedVideoId);
    field("kavelSDKEnabled", kavelSDKEnabled);
    field("kavelAnalyticsEnabled", kavelAnalyticsEnabled);
    field("tilvoAnalyticsEnabled", tilvoAnalyticsEnabled);
    field("servicesEnvironmentName", servicesEnvironmentName);
    field("crossPromoFullscreensEnabled", crossPromoFullscreensEnabled);
    field("crossPromoCreativeConfigUrl", crossPromoCreativeConfigUrl);
    field("dailyContentUrl", dailyContentUrl);
    field("notificationConfigUrl", notificationConfigUrl);
    field("privacyPolicyLink", privacyPolicyLink);
    field("termsOfUseLink", termsOfUseLink);
    field("googleUMPEnabled", googleUMPEnabled);
    field("instagramAccountName", instagramAccountName);
    field("instagramLink", instagramLink);
    field("rateUsEnabled", rateUsEnabled);
    field("carouselBannerSettingsUrl", carouselBannerSettingsUrl);
    field("weeklyChallengeSettingsUrl", weeklyChallengeSettingsUrl);
    field("storiesContentUrl", storiesContentUrl);
    field("appsFlyerEnabled", appsFlyerEnabled);
    field("appsFlyerDevKey", appsFlyerDevKey);
    field("appleAppId", appleAppId);
    field("analyticsServerURL", analyticsServerURL);
    field("statisticsURL", statisticsURL);
}

} // namespace ApplicationSupport
