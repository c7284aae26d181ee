#pragma once

#include "Analytics/LTVClient/Messages.h"
#include "Platform/Runtime/Routine.h"

namespace Utility::Velmora::ltv_client_api::Modules {

/// The analytics server's requests about ads. Their routines throw if the request fails.
struct Ads {
    /// The address and the package are empty unless the ad is a cross-promotion.
    static Platform::Routine OnShowAds(const Serializable::UserAppInfo& appInfo, AdsType adsType,
                                       const std::string& crossPromoUrl, const std::string& crossPromoPackageName);
    static Platform::Routine OnClickAs(const Serializable::UserAppInfo& appInfo, AdsType adsType,
                                       const std::string& crossPromoUrl, const std::string& crossPromoPackageName);

    /// Without a package name it asks for the application's own. `reply` must outlive the routine.
    static Platform::Routine GetLocalCreativesList(Creatives::StoreType storeType, bool isHaveFullScreen,
                                                   const std::string& packageName, std::string& reply);
};

} // namespace Utility::Velmora::ltv_client_api::Modules
