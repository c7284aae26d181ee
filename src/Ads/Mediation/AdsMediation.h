#pragma once

#include "Core/Mediation/AdsMediationConfig.h"

namespace Ads::Mediation {

/// Decides which source shows a fullscreen ad. It has no state: the bindings live in the effective configuration.
class AdsMediation {
public:
    using ControllerList = std::vector<IAdsController*>;

    static AdsMediationConfig& Config();

    /// Binds the controller to the sources that match its class, in one placement or in all.
    static void AddSource(AdPlacement placement, const std::shared_ptr<IAdsController>& controller);
    static void AddSource(const std::shared_ptr<IAdsController>& controller);

    /// Draws by weight among the sources that are available and have an ad ready; null if none has.
    static IAdsController* RandomizeController(AdPlacement placement);
    /// The result of the last draw.
    static IAdsController* GetController(AdPlacement placement);

    /// In the order of the sources. A controller that serves two is listed twice.
    static ControllerList GetControllers(AdPlacement placement);
    static ControllerList GetControllers(AdPlacement placement,
                                         const std::function<bool(const IAdsController&)>& filter);

private:
    static AdPlacementMediationConfig& GetAdPlacementMediationConfig(AdPlacement placement);
};

} // namespace Ads::Mediation
