#pragma once

#include <string>

namespace Ads::CrossPromo {

struct CrossPromoCreative;
struct CrossPromoOffer;

/// What offers and creatives have in common: which are worth showing on this device, and where a tap leads.
class CrossPromoService {
public:
    static bool IsOfferValid(const CrossPromoOffer& offer);
    static bool IsCreativeValid(const CrossPromoCreative& creative);
    static bool IsCreativeAspectRatioValid(const CrossPromoCreative& creative);

    /// Opens the link, or without one the app or its entry in the store. The parental gate is the caller's business.
    static void OpenPromotedApp(const std::string& url, const std::string& packageName, const std::string& payload);
};

} // namespace Ads::CrossPromo
