#pragma once

#include "Platform/Runtime/Callback.h"
#include "Platform/Runtime/Global.h"
#include "Platform/Runtime/Handle.h"

#include <deque>
#include <string>

namespace Platform {

class BannerView;

/// What an ads stand-in shows in place of a fullscreen ad.
struct PlaceholderAd {
    std::string network;
    float videoSeconds = 0; ///< How long it must be watched; 0 for an interstitial.
    Callback<bool /*watched*/> closed;
};

/// What the ads stand-ins lay over the game. The interface draws it, and reports what the player does.
class AdOverlay {
public:
    static AdOverlay& Current() { return Global<AdOverlay>(); }

    /// It waits its turn if another ad is up.
    void Present(PlaceholderAd ad);
    /// The fullscreen ad that is up, or null.
    [[nodiscard]] const PlaceholderAd* Showing() const { return ads.empty() ? nullptr : &ads.front(); }
    /// Of its video; 0 once that has been watched.
    [[nodiscard]] float SecondsLeft() const;
    /// Takes it down. Its network hears of that in the next frame.
    void Close();

    Handle<BannerView> banner; ///< The one that is up.

private:
    std::deque<PlaceholderAd> ads;
    double shownAt = 0;
};

} // namespace Platform
