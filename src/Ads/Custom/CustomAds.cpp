/*
 * Connects the game to a Java ads library. Calls go out through the Java class kept in the shared
 * instance, and reports come back through a proxy object that passes them to the current listener.
 * Calls to that class go through Plugin(), which throws until initialize() has stored it.
 */
#include "Ads/Custom/CustomAds.h"

#include "Platform/Device/JavaBridge.h"

namespace Ads::Custom {

using namespace Platform;

namespace {

/// A proxy for the library to call, which forwards to whoever is the listener by then.
JavaRef AdsCallback() {
    JavaRef proxy = JavaObject::Make(std::string(CustomAds::CLASS_ADS_LISTENER));
    const auto forward = [&](const char* name, void (IAdsListerner::*method)()) {
        // The method pointer is captured by value because the inner function runs after this one
        // has returned.
        proxy->Define<>(name, [method] {
            if (IAdsListerner* listener = CustomAds::getInstance().getListener())
                (listener->*method)();
        });
    };
    forward("onAdReady", &IAdsListerner::onAdReady);
    forward("onAdError", &IAdsListerner::onAdError);
    forward("onAdClosed", &IAdsListerner::onAdClosed);
    return proxy;
}

} // namespace

CustomAds& CustomAds::getInstance() {
    return Global<CustomAds>();
}

JavaObject& CustomAds::Plugin() {
    if (!getInstance().plugin)
        throw JavaError("The ads library has not been initialised");
    return *getInstance().plugin;
}

void CustomAds::initialize() {
    // The class is stored before the call below, because Plugin() reads that same field.
    getInstance().plugin = JavaBridge::Current().FindClass(CLASS_ADS_MANAGER);
    Plugin().Call("initialize", JavaBridge::Current().CurrentActivity());
}

void CustomAds::setAdsStatusListener(IAdsListerner& adsListener) {
    // The listener is set before the proxy is handed over, so that a report which comes at once
    // already finds it.
    getInstance().setListener(adsListener);
    Plugin().Call("setAdListener", AdsCallback());
}

void CustomAds::cacheInterstitial() {
    Plugin().Call("cacheInterstitial");
}

void CustomAds::cacheInterstitial(IAdsListerner& adsListener) {
    // The listener is registered for general reports and the request gets a proxy of its own. Both
    // proxies forward to the same listener.
    setAdsStatusListener(adsListener);
    Plugin().Call("cacheInterstitial", AdsCallback());
}

void CustomAds::cacheAndShowInterstitial() {
    Plugin().Call("cacheAndShowInterstitial");
}

bool CustomAds::hasLoadedAd() {
    return Plugin().Call<bool>("hasLoadedAd");
}

void CustomAds::showInterstitial() {
    Plugin().Call("showInterstitial");
}

} // namespace Ads::Custom
