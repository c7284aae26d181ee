/*
 * Lists the members of the creatives document for a Platform::Archive, so that
 * CrossPromoCreativeManager can read it from JSON. The quoted names are the document's keys and
 * must stay in step with it, even if a member is renamed.
 */
#include "Ads/CrossPromo/CrossPromoCreative.h"

#include "Platform/Storage/Archive.h"

namespace Ads::CrossPromo {

void CrossPromoCreative::Fields(Platform::Archive& field) {
    field("enabled", enabled);
    field("creativeUrl", creativeUrl);
    field("localCreativeUrl", localCreativeUrl);
    field("name", name);
    field("packageName", packageName);
    field("url", url);
    field("payload", payload);
    field("weight", weight);
    field("minAspectRatio", minAspectRatio);
    field("maxAspectRatio", maxAspectRatio);
}

void CrossPromoCreativeConfig::Fields(Platform::Archive& field) {
    field("enabled", enabled);
    field("minSessions", minSessions);
    field("minScenes", minScenes);
    field("period", period);
    field("creatives", creatives);
}

} // namespace Ads::CrossPromo
