#pragma once

#include "Ads/CrossPromo/CrossPromoOffer.h"
#include "Foundation/Utility/AbstractSingleton.h"

#include <string_view>

namespace Ads::CrossPromo {

/// Keeps the offers, and draws those that the gallery mixes into its grid.
class CrossPromoManager : public Utility::AbstractSingleton<CrossPromoManager> {
public:
    /// A document that does not parse leaves no offers, and gives false.
    static bool LoadConfig(std::string_view json);
    static void SetConfig(CrossPromoOffersConfig offersConfig);
    /// Shuffles the offers by weight.
    static void Randomize();

    /// Whether cross-promotion is on and some offer is for an app that is not installed.
    static bool HasOffers();

    // Both return the manager's own list, which the next draw refills.
    /// The last draw, if it is long enough and still valid; otherwise a new one.
    static const OfferList& GetOffers(int offersCount);
    /// Draws by weight, and avoids the same picture twice in a row. A lone valid offer is given only once.
    static const OfferList& GetRandomOffers(int offersCount);

    OfferList Offers;

private:
    OfferList randomizedOffers;
};

} // namespace Ads::CrossPromo
