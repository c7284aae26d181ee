/*
 * Holds the cross-promotion offers in one shared instance and hands out weighted random selections
 * of them. Setting a config replaces the full list. A draw copies the offers whose app is not
 * installed into a weighted list and fills a second list, which is remembered. GetOffers gives out
 * that remembered draw while it still serves, and turns to GetRandomOffers when it does not.
 */
#include "Ads/CrossPromo/CrossPromoManager.h"

#include "Ads/CrossPromo/CrossPromoService.h"
#include "Core/ApplicationSupport/ExternalSettingsProvider.h"
#include "Foundation/Utility/Random/WeightedRandomList.h"
#include "Platform/Storage/Json.h"

#include <algorithm>

namespace Ads::CrossPromo {

namespace {

using WeightedOffers = Utility::Random::WeightedRandomList<std::shared_ptr<CrossPromoOffer>>;

constexpr int MAX_REDRAWS = 20;

bool IsOnOffer(const std::shared_ptr<CrossPromoOffer>& offer) {
    return CrossPromoService::IsOfferValid(*offer);
}

} // namespace

bool CrossPromoManager::LoadConfig(std::string_view json) {
    try {
        SetConfig(Platform::FromJson<CrossPromoOffersConfig>(json));
        return true;
    } catch (const Platform::DataError&) {
        SetConfig({});
        return false;
    }
}

void CrossPromoManager::SetConfig(CrossPromoOffersConfig offersConfig) {
    Instance().Offers = std::move(offersConfig.ItemsList);
}

void CrossPromoManager::Randomize() {
    if (HasOffers())
        Instance().Offers = WeightedOffers(Instance().Offers).GetShuffledList();
}

bool CrossPromoManager::HasOffers() {
    return ApplicationSupport::ExternalSettingsProvider::CrossPromoEnabled() &&
           std::ranges::any_of(Instance().Offers, IsOnOffer);
}

const OfferList& CrossPromoManager::GetOffers(int offersCount) {
    // The result can be longer than asked: after a draw of six, a call for four returns all six. A
    // single offer that has become invalid discards the whole draw.
    const OfferList& last = Instance().randomizedOffers;
    return std::ssize(last) >= offersCount && std::ranges::all_of(last, IsOnOffer) ? last
                                                                                   : GetRandomOffers(offersCount);
}

const OfferList& CrossPromoManager::GetRandomOffers(int offersCount) {
    WeightedOffers valid;
    std::ranges::copy_if(Instance().Offers, std::back_inserter(valid), IsOnOffer);

    OfferList& drawn = Instance().randomizedOffers;
    drawn.clear();
    // One valid offer gives a count of one and none gives zero, so nothing is drawn from an empty
    // list. From two valid offers up the count is met by repeating: two offers and a count of five
    // give five entries.
    const auto count = valid.size() < 2 ? std::ssize(valid) : offersCount;
    while (std::ssize(drawn) < count) {
        auto offer = *valid.GetRandom();
        // The redraws are bounded because all valid offers may share one picture, and then no draw
        // could differ. After MAX_REDRAWS the repeat is accepted.
        for (int i = 0; i < MAX_REDRAWS && !drawn.empty() && offer->ImagePath == drawn.back()->ImagePath; ++i)
            offer = *valid.GetRandom();
        drawn.push_back(std::move(offer));
    }
    return drawn;
}

} // namespace Ads::CrossPromo
