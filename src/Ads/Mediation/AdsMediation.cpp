/*
 * Binds ad controllers to the configured sources and picks among them for a placement. Lookups by
 * placement share one function, which falls back to the default configuration when the placement
 * has no entry. A source can be drawn only after AddSource has given it a controller.
 * RandomizeController makes the draw, and GetController reads its result later without drawing
 * again.
 */
#include "Ads/Mediation/AdsMediation.h"

#include "Ads/IAdsController.h"
#include "Core/ApplicationSupport/ExternalSettingsProvider.h"
#include "Foundation/Utility/Logs/DebugLog.h"
#include "Platform/Runtime/Strings.h"

namespace Ads::Mediation {

using Utility::Logs::DebugLog;

namespace {

/// Without its namespaces, or a source named "ads" would match them all.
std::string ClassOf(const IAdsController& controller) {
    // The interface has virtual methods, so typeid gives the class of the object itself: a
    // CustomAdsControllerAndroid passed as IAdsController is matched under its own name.
    return Platform::ShortTypeName(typeid(controller));
}

IAdsController* ControllerOf(const std::shared_ptr<AdSource>& source) {
    // The pointer does not own the controller, and is good only as long as something, such as the
    // source, keeps that alive. Null means either no source or a source without a controller.
    return source ? source->Controller.get() : nullptr;
}

} // namespace

AdsMediationConfig& AdsMediation::Config() {
    return ApplicationSupport::ExternalSettingsProvider::AdsMediation();
}

void AdsMediation::AddSource(AdPlacement placement, const std::shared_ptr<IAdsController>& controller) {
    // For a placement without an entry of its own, the binding goes into the default
    // configuration.
    GetAdPlacementMediationConfig(placement).AddController(controller, ClassOf(*controller));
}

void AdsMediation::AddSource(const std::shared_ptr<IAdsController>& controller) {
    Config().AddController(controller, ClassOf(*controller));
}

IAdsController* AdsMediation::RandomizeController(AdPlacement placement) {
    return ControllerOf(GetAdPlacementMediationConfig(placement).RandomizeSource([](const AdSource& source) {
        // HasController comes first because the other two checks go through the controller.
        return source.HasController() && source.Controller->Available() && source.Controller->IsReady();
    }));
}

IAdsController* AdsMediation::GetController(AdPlacement placement) {
    return ControllerOf(GetAdPlacementMediationConfig(placement).GetRandomSource());
}

AdsMediation::ControllerList AdsMediation::GetControllers(AdPlacement placement) {
    ControllerList controllers;
    for (const auto& source : GetAdPlacementMediationConfig(placement).Sources())
        if (source->HasController())
            controllers.push_back(ControllerOf(source));
    return controllers;
}

AdsMediation::ControllerList AdsMediation::GetControllers(AdPlacement placement,
                                                          const std::function<bool(const IAdsController&)>& filter) {
    ControllerList controllers;
    for (const auto& source : GetAdPlacementMediationConfig(placement).Sources()) {
        // The result is worked out before the log line, so that rejected sources are logged too
        // and the filter runs once for each source. Sources without a controller do not reach the
        // filter.
        const bool passes = source->HasController() && filter(*source->Controller);
        DebugLog::LogFormat("\t\t\t FilterControllers for {0}: {1} - {2} && {3}", placement, source->name,
                            source->HasController(), passes);
        if (passes)
            controllers.push_back(ControllerOf(source));
    }
    return controllers;
}

AdPlacementMediationConfig& AdsMediation::GetAdPlacementMediationConfig(AdPlacement placement) {
    DebugLog::LogFormat("AdsMediation.GetAdPlacementMediationConfig {0}", placement);
    const auto& placements = Config().Placements();
    const auto found = placements.find(placement);
    // This is a reference into the configuration and not a copy, because AddSource changes what it
    // gets from here.
    return found == placements.end() ? AdPlacementMediationConfig::DefaultConfig() : *found->second;
}

} // namespace Ads::Mediation
