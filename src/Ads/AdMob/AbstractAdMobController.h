#pragma once

#include "Ads/AbstractAdsController.h"
#include "Platform/Device/MobileAds.h"

namespace Ads::AdMob {

inline constexpr std::string_view ALIAS = "admob";

/// A source that holds at most one ad of the SDK, from its load until it has been shown.
class AbstractAdMobController : public AbstractAdsController {
public:
    [[nodiscard]] std::string_view Alias() const final { return ALIAS; }

protected:
    static constexpr const char* NO_MESSAGE = "\"NO MESSAGE RECEIVED\"";

    [[nodiscard]] Platform::TimeSpan MinRequestInterval() const final { return Platform::TimeSpan::FromSeconds(61); }
    [[nodiscard]] bool IsImplementationReady() const final { return ad && ad->CanShow(); }

    /// An ad that expired while it waited would otherwise block every later load.
    void ReleaseIfExpired();
    void Release();
    /// Ends a show that the SDK could not begin.
    void FailShow();

    std::shared_ptr<Platform::FullscreenAd> ad;
};

} // namespace Ads::AdMob
