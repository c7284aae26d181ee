#pragma once

#include "Ads/CrossPromo/CrossPromoCreative.h"
#include "Foundation/Utility/AbstractSingleton.h"

#include <string_view>

namespace Ads::CrossPromo {

/// Keeps the full-screen creatives, and draws the next one to show.
class CrossPromoCreativeManager : public Utility::AbstractSingleton<CrossPromoCreativeManager> {
public:
    /// A document that does not parse leaves no creatives, and gives false.
    static bool LoadConfig(std::string_view json);
    static void SetConfig(CrossPromoCreativeConfig config);

    /// Whether creatives are on and one of them suits this device.
    static bool HasCreatives();
    /// Draws by weight among those that do; null if none does.
    static std::shared_ptr<CrossPromoCreative> Random();

    CrossPromoCreativeConfig Config;
};

} // namespace Ads::CrossPromo
