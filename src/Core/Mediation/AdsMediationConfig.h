#pragma once

#include "Core/Mediation/AdPlacement.h"
#include "Foundation/Utility/Random/WeightedRandomList.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Platform {
class Archive;
}

namespace Ads {
class IAdsController;
}

namespace Ads::Mediation {

/// A candidate for showing an ad, and the controller that it has been bound to.
struct AdSource {
    static constexpr std::string_view DEFAULT_SOURCE = "cross";

    /// The one source of all default configurations.
    static const std::shared_ptr<AdSource>& DefaultSource();

    /// Whether the name is a part of the class name, in any letter case. Pass that without its namespaces.
    [[nodiscard]] bool Match(std::string_view controllerClass) const;
    [[nodiscard]] bool HasController() const { return Controller != nullptr; }
    [[nodiscard]] double Weight() const { return weight; }
    void Fields(Platform::Archive& field);

    std::string name;
    double weight = 0;
    std::shared_ptr<IAdsController> Controller;
};

/// The sources of one placement, and the draw among them.
class AdPlacementMediationConfig {
public:
    using SourceList = std::vector<std::shared_ptr<AdSource>>;

    /// Stands in for every placement that a configuration lacks.
    static AdPlacementMediationConfig& DefaultConfig();

    AdPlacementMediationConfig() = default;
    AdPlacementMediationConfig(AdPlacement placement, SourceList sources)
        : placement(placement), sources(std::move(sources)) {}

    [[nodiscard]] AdPlacement Placement() const { return placement; }
    [[nodiscard]] const SourceList& Sources() const { return sources; }

    /// Binds the controller to every source that matches its class, in place of an earlier one.
    void AddController(const std::shared_ptr<IAdsController>& controller, std::string_view controllerClass);

    /// The sources that had a controller when this was first asked. Later bindings do not add to it.
    const Utility::Random::WeightedRandomList<std::shared_ptr<AdSource>>& RandomizedSources();
    /// Draws by weight among those that pass; null if none does.
    std::shared_ptr<AdSource> RandomizeSource(const std::function<bool(const AdSource&)>& filter);
    /// The result of the last draw.
    [[nodiscard]] const std::shared_ptr<AdSource>& GetRandomSource() const { return randomSource; }

    void Fields(Platform::Archive& field);

private:
    AdPlacement placement = AdPlacement::Default;
    SourceList sources;
    std::optional<Utility::Random::WeightedRandomList<std::shared_ptr<AdSource>>> randomizedSources;
    std::shared_ptr<AdSource> randomSource;
};

/// Which sources serve which placement, and how often an interstitial may show. The server's settings bring it.
class AdsMediationConfig {
public:
    using Entry = std::shared_ptr<AdPlacementMediationConfig>;

    /// Gives both fullscreen placements to the cross-promotion creatives.
    static AdsMediationConfig& DefaultConfig();

    AdsMediationConfig() = default;
    explicit AdsMediationConfig(std::vector<Entry> entries);

    /// Of two entries for one placement, the first.
    [[nodiscard]] const std::map<AdPlacement, Entry>& Placements() const { return byPlacement; }
    [[nodiscard]] bool Available() const { return !byPlacement.empty(); }
    /// The least time between two interstitials, in minutes.
    [[nodiscard]] float NoAdsInterval() const { return interval; }

    /// Offers the controller to every placement.
    void AddController(const std::shared_ptr<IAdsController>& controller, std::string_view controllerClass);

    void Fields(Platform::Archive& field);
    void OnAfterDeserialize() { ParsePlacements(); }

private:
    void ParsePlacements();

    std::vector<Entry> placements;
    float interval = 2;
    std::map<AdPlacement, Entry> byPlacement;
};

} // namespace Ads::Mediation
