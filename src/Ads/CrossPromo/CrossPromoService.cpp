/*
 * Checks offers and creatives against this device, by its installed packages and the shape of its
 * screen, and opens the promoted app.
 */
#include "Ads/CrossPromo/CrossPromoService.h"

#include "Ads/CrossPromo/CrossPromoCreative.h"
#include "Ads/CrossPromo/CrossPromoOffer.h"
#include "Core/ApplicationSupport/NativeDevice.h"
#include "Foundation/Utility/DeviceScreenService.h"
#include "Platform/Device/Launcher.h"

namespace Ads::CrossPromo {

using ApplicationSupport::NativeDevice;

bool CrossPromoService::IsOfferValid(const CrossPromoOffer& offer) {
    return !NativeDevice::IsPackageInstalled(offer.PackageName);
}

bool CrossPromoService::IsCreativeValid(const CrossPromoCreative& creative) {
    // The flag is tested first, so a disabled creative costs no package lookup.
    return creative.enabled && !NativeDevice::IsPackageInstalled(creative.packageName) &&
           IsCreativeAspectRatioValid(creative);
}

bool CrossPromoService::IsCreativeAspectRatioValid(const CrossPromoCreative& creative) {
    // A minimum of zero lifts both limits, so the maximum is then ignored as well. Otherwise both
    // ends are included: for 1.5 to 2.0, a ratio of 2.0 passes and 2.1 does not.
    if (creative.minAspectRatio == 0)
        return true;
    const float ratio = Utility::DeviceScreenService::DeviceAspectRatio();
    return creative.minAspectRatio <= ratio && ratio <= creative.maxAspectRatio;
}

void CrossPromoService::OpenPromotedApp(const std::string& url, const std::string& packageName,
                                        const std::string& payload) {
    // The payload travels only with the package launch. A link is opened as it stands.
    if (url.empty())
        NativeDevice::LaunchOrInstallPackage(packageName, payload);
    else
        Platform::Launcher::Current().OpenLink(url);
}

} // namespace Ads::CrossPromo
