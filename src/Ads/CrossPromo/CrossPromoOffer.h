#pragma once

#include <memory>
#include <string>
#include <vector>

namespace Platform {
class Archive;
}

namespace Ads::CrossPromo {

/// Another app of the maker's, shown as a tile of the gallery. Every text comes from the server.
struct CrossPromoOffer {
    [[nodiscard]] double Weight() const { return W; }
    /// Its identity among the tiles.
    [[nodiscard]] std::string ContentCode() const { return Name + PackageName + URL + ImagePath; }
    void Fields(Platform::Archive& field);

    std::string Name;
    std::string ImagePath;
    std::string PackageName; ///< The offer is hidden while that app is installed.
    std::string URL;         ///< Where a tap leads; if empty, to the store's entry for the package.
    std::string Payload;
    std::string Platform; ///< Empty for all.
    double W = 0;
    bool Safe = false;
};

using OfferList = std::vector<std::shared_ptr<CrossPromoOffer>>;

/// The offers document. Reading it drops the offers that are meant for another platform.
struct CrossPromoOffersConfig {
    void Fields(Platform::Archive& field);
    void OnAfterDeserialize();

    OfferList ItemsList;
};

} // namespace Ads::CrossPromo
