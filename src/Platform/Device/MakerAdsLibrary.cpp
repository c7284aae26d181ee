#include "Platform/Device/MakerAdsLibrary.h"

#include "Platform/Device/AdOverlay.h"
#include "Platform/Device/JavaBridge.h"
#include "Platform/Runtime/Frame.h"

namespace Platform {

void MakerAdsLibrary::Cache(bool thenShow) {
    Defer({this, [this, thenShow] {
               hasLoadedAd = !failsToCache;
               Report(hasLoadedAd ? "onAdReady" : "onAdError");
               if (thenShow)
                   Show();
           }});
}

void MakerAdsLibrary::Show() {
    if (std::exchange(hasLoadedAd, false))
        AdOverlay::Current().Present({.network = "In-house ads", .closed = {this, [this] { Report("onAdClosed"); }}});
}

void MakerAdsLibrary::Report(std::string_view method) const {
    if (const JavaRef receiver = listener)
        receiver->Call(method);
}

void AddAdsClasses(JavaBridge& bridge) {
    JavaObject& ads = bridge.AddClass("com.playbench.AdsManager");
    ads.Define<JavaRef>("initialize", [](const JavaRef& /*activity*/) {});
    ads.Define<JavaRef>("setAdListener", [](const JavaRef& proxy) { MakerAdsLibrary::Current().listener = proxy; });
    ads.Define<>("cacheInterstitial", [] { MakerAdsLibrary::Current().Cache(false); });
    ads.Define<JavaRef>("cacheInterstitial", [](const JavaRef& proxy) {
        MakerAdsLibrary::Current().listener = proxy;
        MakerAdsLibrary::Current().Cache(false);
    });
    ads.Define<>("cacheAndShowInterstitial", [] { MakerAdsLibrary::Current().Cache(true); });
    ads.Define<>("hasLoadedAd", [] { return MakerAdsLibrary::Current().hasLoadedAd; });
    ads.Define<>("showInterstitial", [] { MakerAdsLibrary::Current().Show(); });
}

} // namespace Platform
