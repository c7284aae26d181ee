#pragma once

#include "Platform/Runtime/Callback.h"

namespace Game {

/// What the hub needs of the ads. As it stands, it is a game without any.
class AdsSeam {
public:
    virtual ~AdsSeam() = default;

    [[nodiscard]] virtual bool VideoAdsEnabled() const { return false; }
    virtual void ShowBanner() {}
    virtual void HideBanner() {}

    /// These call back exactly once, at once if there is nothing to show.
    virtual void ShowInterstitial(Platform::Callback<> onCompleted) { onCompleted(); }
    virtual void ShowRewardedVideo(Platform::Callback<> onCompleted, Platform::Callback<> /*onCancelled*/) {
        onCompleted();
    }
};

/// What the hub needs of the screens. As it stands, there are none.
class ScreensSeam {
public:
    virtual ~ScreensSeam() = default;

    /// Whether the menu is going to ask for a rating.
    [[nodiscard]] virtual bool RateUsPlanned() const { return false; }
    virtual void SuspendToasts() {}
    virtual void ResumeToasts() {}
    virtual void ToggleNoConnectionPopup() {}
};

} // namespace Game
