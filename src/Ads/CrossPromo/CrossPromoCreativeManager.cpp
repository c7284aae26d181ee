/*
 * Holds the current creatives document and answers from it whether a creative can be shown and
 * which. Loading replaces the whole document, and HasCreatives and Random apply the same device
 * test, so they agree on which creatives suit.
 */
#include "Ads/CrossPromo/CrossPromoCreativeManager.h"

#include "Ads/CrossPromo/CrossPromoService.h"
#include "Core/ApplicationSupport/ExternalSettingsProvider.h"
#include "Foundation/Utility/Random/WeightedRandomList.h"
#include "Platform/Storage/Json.h"

#include <algorithm>

namespace Ads::CrossPromo {

namespace {

bool SuitsDevice(const std::shared_ptr<CrossPromoCreative>& creative) {
    return CrossPromoService::IsCreativeValid(*creative);
}

} // namespace

bool CrossPromoCreativeManager::LoadConfig(std::string_view json) {
    try {
        SetConfig(Platform::FromJson<CrossPromoCreativeConfig>(json));
        return true;
    } catch (const Platform::DataError&) {
        // A failed parse replaces the earlier document with an empty one, so old creatives do not
        // linger.
        SetConfig({});
        return false;
    }
}

void CrossPromoCreativeManager::SetConfig(CrossPromoCreativeConfig config) {
    Instance().Config = std::move(config);
}

bool CrossPromoCreativeManager::HasCreatives() {
    return ApplicationSupport::ExternalSettingsProvider::CrossPromoCreativesEnabled() &&
           std::ranges::any_of(Instance().Config.creatives, SuitsDevice);
}

std::shared_ptr<CrossPromoCreative> CrossPromoCreativeManager::Random() {
    using WeightedCreatives = Utility::Random::WeightedRandomList<std::shared_ptr<CrossPromoCreative>>;
    // The switch for creatives is not tested here; a caller that must respect it asks HasCreatives
    // first.
    return WeightedCreatives(Instance().Config.creatives).GetRandom(SuitsDevice).value_or(nullptr);
}

} // namespace Ads::CrossPromo
