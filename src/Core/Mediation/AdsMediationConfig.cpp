/*
 * Holds which ad sources serve which placement, binds controllers to them by class name and draws
 * one by weight. A configuration is read from an archive and then indexed by placement;
 * AddController passes each controller down through the placements to the matching sources.
 * Controllers must be bound before a placement's first draw, because that draw fixes its list of
 * candidates.
 */
#include "Core/Mediation/AdsMediationConfig.h"

#include "Foundation/Utility/Logs/DebugLog.h"
#include "Platform/Runtime/Global.h"
#include "Platform/Runtime/Strings.h"
#include "Platform/Storage/Archive.h"

namespace Ads::Mediation {

using namespace Platform;
using Utility::Random::WeightedRandomList;

namespace {

// One source object is shared by all entries here, so a controller bound through one of them is
// bound for the others too.
struct MediationDefaults {
    [[nodiscard]] AdsMediationConfig::Entry EntryFor(AdPlacement placement) const {
        return std::make_shared<AdPlacementMediationConfig>(placement, AdPlacementMediationConfig::SourceList{source});
    }

    // Must be declared before the members below, whose initializers call EntryFor and copy this
    // pointer.
    std::shared_ptr<AdSource> source =
        std::make_shared<AdSource>(AdSource{.name = std::string(AdSource::DEFAULT_SOURCE), .weight = 1});
    // A separate object from the interstitial entry inside config, so each keeps its own
    // candidates and last draw.
    AdsMediationConfig::Entry placement = EntryFor(AdPlacement::Interstitial);
    AdsMediationConfig config{{EntryFor(AdPlacement::Interstitial), EntryFor(AdPlacement::Rewarded)}};
};

} // namespace

const std::shared_ptr<AdSource>& AdSource::DefaultSource() {
    return Global<MediationDefaults>().source;
}

bool AdSource::Match(std::string_view controllerClass) const {
    // An empty name would be found in every class name, hence the first test.
    return !name.empty() && Contains(ToLower(controllerClass), ToLower(name));
}

void AdSource::Fields(Archive& field) {
    field("name", name);
    field("weight", weight);
}

AdPlacementMediationConfig& AdPlacementMediationConfig::DefaultConfig() {
    return *Global<MediationDefaults>().placement;
}

void AdPlacementMediationConfig::AddController(const std::shared_ptr<IAdsController>& controller,
                                               std::string_view controllerClass) {
    // There is no stop at the first match, as several sources may fit one class.
    for (const auto& source : sources)
        if (source->Match(controllerClass))
            source->Controller = controller;
}

const WeightedRandomList<std::shared_ptr<AdSource>>& AdPlacementMediationConfig::RandomizedSources() {
    // An empty result also counts as built, so a first call without any bound controller leaves
    // the list empty for good.
    if (!randomizedSources)
        std::ranges::copy_if(sources, std::back_inserter(randomizedSources.emplace()), &AdSource::HasController);
    return *randomizedSources;
}

std::shared_ptr<AdSource>
AdPlacementMediationConfig::RandomizeSource(const std::function<bool(const AdSource&)>& filter) {
    const auto passes = [&](const std::shared_ptr<AdSource>& source) { return filter(*source); };
    // A draw that finds nothing also replaces the earlier result, with null.
    randomSource = RandomizedSources().GetRandom(passes).value_or(nullptr);
    return randomSource;
}

void AdPlacementMediationConfig::Fields(Archive& field) {
    // One text serves both directions. When writing, parsing it back yields the same placement,
    // since ToString and ParseAdPlacement undo each other even for a value without a name.
    std::string placementName = ToString(placement);
    field("placement", placementName);
    placement = ParseAdPlacement(placementName);
    field("sources", sources);
}

AdsMediationConfig& AdsMediationConfig::DefaultConfig() {
    return Global<MediationDefaults>().config;
}

AdsMediationConfig::AdsMediationConfig(std::vector<Entry> entries) : placements(std::move(entries)) {
    ParsePlacements();
}

void AdsMediationConfig::AddController(const std::shared_ptr<IAdsController>& controller,
                                       std::string_view controllerClass) {
    // Goes through the full list and not the index, so repeated entries for a placement are bound
    // as well.
    for (const Entry& entry : placements)
        entry->AddController(controller, controllerClass);
}

void AdsMediationConfig::Fields(Archive& field) {
    field("placements", placements);
    field("interval", interval);
}

void AdsMediationConfig::ParsePlacements() {
    // emplace keeps the entry that is already there, so starting empty is what lets a new reading
    // replace the old index.
    byPlacement.clear();
    for (const Entry& entry : placements)
        if (!byPlacement.emplace(entry->Placement(), entry).second)
            Utility::Logs::DebugLog::LogWarningFormat("The mediation lists the placement {0} again; the first holds",
                                                      entry->Placement());
}

} // namespace Ads::Mediation
