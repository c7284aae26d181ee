#pragma once

#include <memory>
#include <string>
#include <vector>

namespace Platform {
class Archive;
}

namespace Ads::CrossPromo {

/// A full-screen picture that promotes another app, shown in place of a network's ad. Every text comes from the server.
struct CrossPromoCreative {
    [[nodiscard]] double Weight() const { return weight; }
    void Fields(Platform::Archive& field);

    bool enabled = false;
    std::string creativeUrl;      ///< Also its identity in analytics.
    std::string localCreativeUrl; ///< A built-in picture that is tried first.
    std::string name;
    std::string packageName;
    std::string url; ///< Where a tap leads; if empty, to the store's entry for the package.
    std::string payload;
    float weight = 0;
    float minAspectRatio = 0; ///< Of the screen, width over height. 0 fits every screen.
    float maxAspectRatio = 0;
};

/// The creatives document. Only its list has any effect.
struct CrossPromoCreativeConfig {
    void Fields(Platform::Archive& field);

    bool enabled = false;
    int minSessions = 0;
    int minScenes = 0;
    int period = 0;
    std::vector<std::shared_ptr<CrossPromoCreative>> creatives;
};

} // namespace Ads::CrossPromo
