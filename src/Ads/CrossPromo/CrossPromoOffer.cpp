/*
 * Maps the offers document to its structures by field name and, once the list has been read,
 * filters it by the platform of the running application.
 */
#include "Ads/CrossPromo/CrossPromoOffer.h"

#include "Core/ApplicationSupport/ApplicationSettingsProvider.h"
#include "Platform/Storage/Archive.h"

namespace Ads::CrossPromo {

void CrossPromoOffer::Fields(Platform::Archive& field) {
    field("Name", Name);
    field("ImagePath", ImagePath);
    field("PackageName", PackageName);
    field("URL", URL);
    field("Payload", Payload);
    field("Platform", Platform);
    field("W", W);
    field("Safe", Safe);
}

void CrossPromoOffersConfig::Fields(Platform::Archive& field) {
    field("ItemsList", ItemsList);
}

void CrossPromoOffersConfig::OnAfterDeserialize() {
    const std::string& ours = ApplicationSupport::ApplicationSettingsProvider::Current().platform;
    // The comparison is exact, including case: where the platform is "android", an offer marked
    // "Android" is dropped.
    std::erase_if(ItemsList, [&](const auto& offer) { return !offer->Platform.empty() && offer->Platform != ours; });
}

} // namespace Ads::CrossPromo
