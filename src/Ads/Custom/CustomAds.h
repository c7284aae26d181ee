#pragma once

#include "Platform/Device/JavaObject.h"
#include "Platform/Runtime/Handle.h"

#include <string_view>

namespace Ads::Custom {

// NOLINTBEGIN(readability-identifier-naming): these are the Java library's names

/// What the maker's ads library reports.
class IAdsListerner {
public:
    virtual void onAdReady() = 0;
    virtual void onAdError() = 0;
    virtual void onAdClosed() = 0;

protected:
    ~IAdsListerner() = default;
};

/// The game's side of the maker's Android ads library, in that library's own words. Call initialize() first. Errors of
/// the bridge pass to the caller.
class CustomAds {
public:
    static constexpr std::string_view CLASS_ADS_MANAGER = "com.playbench.AdsManager";
    static constexpr std::string_view CLASS_ADS_LISTENER = "com.playbench.AdsManager$AdsStatusListener";

    static CustomAds& getInstance();

    static void initialize();
    static void setAdsStatusListener(IAdsListerner& adsListener);
    static void cacheInterstitial();
    static void cacheInterstitial(IAdsListerner& adsListener);
    static void cacheAndShowInterstitial();
    static bool hasLoadedAd();
    static void showInterstitial();

    /// Where the library's reports go. Without one they are dropped.
    [[nodiscard]] IAdsListerner* getListener() const { return listener.Get(); }
    void setListener(Platform::Handle<IAdsListerner> value) { listener = value; }

private:
    static Platform::JavaObject& Plugin();

    Platform::JavaRef plugin;
    Platform::Handle<IAdsListerner> listener;
};

// NOLINTEND(readability-identifier-naming)

} // namespace Ads::Custom
