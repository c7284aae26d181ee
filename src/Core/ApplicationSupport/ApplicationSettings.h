#pragma once

#include <string>
#include <string_view>

namespace Platform {
class Archive;
}

namespace ApplicationSupport {

/// The stores that a build can be made for.
struct ApplicationPlatform {
    static constexpr std::string_view ANDROID = "Android";
    static constexpr std::string_view AMAZON = "Amazon";
    static constexpr std::string_view IOS = "iOS";
};

/// The configuration that a build carries. For a switch that the server has a say in, ask ExternalSettingsProvider.
struct ApplicationSettings {
    /// Cuts from every "//" through the next line break, even inside a URL: so the JSON must stand on the last line,
    /// with no line break after it. Throws DataError.
    static ApplicationSettings FromJSON(std::string_view text);
    /// Gives the form that FromJSON() needs.
    static std::string ToJSON(const ApplicationSettings& settings);

    [[nodiscard]] bool StoriesContentEnable() const { return !storiesContentUrl.empty(); }
    [[nodiscard]] bool HasInstagram() const { return !instagramLink.empty() && !instagramAccountName.empty(); }
    [[nodiscard]] const std::string& PalettePath() const { return palette; }
    [[nodiscard]] const std::string& SkinPath() const { return skin; }
    static std::string_view MaterialPrototypesPath() { return "material_prototypes"; }

    void Fields(Platform::Archive& field);
    bool operator==(const ApplicationSettings&) const = default;

    std::string platform; ///< One of ApplicationPlatform.
    std::string versionLabel;
    std::string contentUpdateURL;
    std::string crossPromoURL;
    std::string externalSettingsURL;
    std::string palette;   ///< A resource of the folder "Palettes".
    std::string skin;      ///< A resource of the folder "Skins".
    int paintingSpeed = 0; ///< Regions painted between two pauses of the replay.
    bool voiceEnabled = false;
    bool galleryEnabled = false;
    bool multiScrollGalleryEnabled = false;
    bool imagesLockedByVideo = true;
    bool disableNotifications = false;
    bool familyFriendly = false; ///< Child-directed ads, and the parental gate.
    bool reminderNotificationEnabled = false;
    bool levelSystemEnabled = false;
    bool admobEnabled = false;
    std::string admobAppId;
    std::string admobBannerId;
    std::string admobInterstitialId;
    bool dailyVideoEnabled = false; ///< Rewarded videos.
    std::string admobDailyRewardedVideoId;
    bool kavelSDKEnabled = false; ///< The in-house ads library.
    bool kavelAnalyticsEnabled = false;
    bool tilvoAnalyticsEnabled = false;
    std::string servicesEnvironmentName;
    bool crossPromoFullscreensEnabled = false;
    std::string crossPromoCreativeConfigUrl;
    std::string dailyContentUrl;
    std::string notificationConfigUrl; ///< Empty for the built-in texts.
    std::string privacyPolicyLink;
    std::string termsOfUseLink;
    bool googleUMPEnabled = false; ///< The consent form of the ads.
    std::string instagramAccountName;
    std::string instagramLink;
    bool rateUsEnabled = true;
    std::string carouselBannerSettingsUrl;
    std::string weeklyChallengeSettingsUrl;
    std::string storiesContentUrl; ///< Empty switches stories off.
    bool appsFlyerEnabled = false; ///< Install attribution.
    std::string appsFlyerDevKey;   ///< Never to be logged.
    std::string appleAppId;
    std::string analyticsServerURL;
    std::string statisticsURL;
};

} // namespace ApplicationSupport
