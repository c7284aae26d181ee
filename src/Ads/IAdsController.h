#pragma once

#include "Ads/AdLifecycleEvent.h"
#include "Core/Mediation/AdPlacement.h"
#include "Platform/Runtime/Event.h"

#include <string_view>

namespace Ads {

/// One source of fullscreen ads. The mediation knows it by the name of its class.
class IAdsController {
public:
    virtual ~IAdsController() = default;

    /// Whether the settings allow it.
    [[nodiscard]] virtual bool Available() const = 0;
    /// Whether it has an ad that can be shown now.
    [[nodiscard]] virtual bool IsReady() const = 0;
    [[nodiscard]] virtual bool IsRequestInProgress() const = 0;
    /// Its name in analytics.
    [[nodiscard]] virtual std::string_view Alias() const = 0;

    /// Ends in exactly one of the three.
    virtual void Show(AdPlacement placement, AdLifecycleEvent onCompleted, AdLifecycleEvent onCancelled,
                      AdLifecycleEvent onFailed) = 0;
    void Show(AdPlacement placement, const AdLifecycleEvent& onClosed, const AdLifecycleEvent& onFailed) {
        Show(placement, onClosed, onClosed, onFailed);
    }
    void Show(AdPlacement placement, const AdLifecycleEvent& onClosed = nullptr) {
        Show(placement, onClosed, onClosed);
    }

    /// Loads an ad, unless it has one, is loading one or asked too recently.
    virtual void RequestNew() = 0;

    Platform::Event<> OnAdDisplayed; ///< A show is over, however it went.
    Platform::Event<> OnAdError;
    Platform::Event<> OnAdCancelled;
};

} // namespace Ads
