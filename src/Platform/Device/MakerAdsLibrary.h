#pragma once

#include "Platform/Device/JavaObject.h"
#include "Platform/Runtime/Global.h"
#include "Platform/Runtime/Lifetime.h"

namespace Platform {

class JavaBridge;

/// Stands in for the maker's Android ads library, which the game reaches through the JavaBridge. It caches one
/// placeholder interstitial, and reports to its listener in a later frame.
class MakerAdsLibrary : public Tracked {
public:
    static MakerAdsLibrary& Current() { return Global<MakerAdsLibrary>(); }

    void Cache(bool thenShow);
    void Show();

    JavaRef listener;
    bool hasLoadedAd = false;
    bool failsToCache = false; ///< For tests.

private:
    void Report(std::string_view method) const;
};

/// Gives the bridge the library's class, "com.playbench.AdsManager".
void AddAdsClasses(JavaBridge& bridge);

} // namespace Platform
