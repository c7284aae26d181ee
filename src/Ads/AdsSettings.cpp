/*
 * Supplies the AdMob ids from the application settings, each passed through OrTestId so that an
 * unset one falls back to a test id.
 */
#include "Ads/AdsSettings.h"

#include "Core/ApplicationSupport/ApplicationSettingsProvider.h"
#include "Platform/Device/MobileAds.h"

namespace Ads {

using ApplicationSupport::ApplicationSettingsProvider;
using Platform::MobileAds;

namespace {

// Only an empty id is replaced: "abc" comes back unchanged, while "" gives a copy of testId. No
// other check is made on the text.
std::string OrTestId(const std::string& id, std::string_view testId) {
    return id.empty() ? std::string(testId) : id;
}

} // namespace

std::string AdsSettings::GetAdMobAppId() {
    return OrTestId(ApplicationSettingsProvider::Current().admobAppId, MobileAds::TEST_APP_ID);
}

std::string AdsSettings::GetAdMobBannerId() {
    return OrTestId(ApplicationSettingsProvider::Current().admobBannerId, MobileAds::TEST_BANNER_ID);
}

std::string AdsSettings::GetAdMobInterstitialId() {
    return OrTestId(ApplicationSettingsProvider::Current().admobInterstitialId, MobileAds::TEST_INTERSTITIAL_ID);
}

std::string AdsSettings::GetAdMobRewardedVideoId() {
    return OrTestId(ApplicationSettingsProvider::Current().admobDailyRewardedVideoId, MobileAds::TEST_REWARDED_ID);
}

} // namespace Ads
