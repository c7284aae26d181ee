#pragma once

#include <string>

namespace Ads {

/// The AdMob ids of the built-in settings. Where one is empty, the SDK's test id takes its place.
struct AdsSettings {
    static std::string GetAdMobAppId();
    static std::string GetAdMobBannerId();
    static std::string GetAdMobInterstitialId();
    static std::string GetAdMobRewardedVideoId();
};

} // namespace Ads
