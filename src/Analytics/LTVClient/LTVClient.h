#pragma once

#include "Analytics/LTVClient/Messages.h"
#include "Platform/Runtime/Routine.h"

#include <optional>
#include <stdexcept>
#include <string>

namespace Utility::Velmora::ltv_client_api {

namespace Exceptions {

struct NotInitializedException : std::logic_error {
    using logic_error::logic_error;
};

} // namespace Exceptions

/// The client of the maker's analytics server.
class LTVClient {
public:
    /// Without a package name it uses the application's. It may run again.
    static void Init(Creatives::StoreType storeType, std::string packageName = {});

    // These start a request and return. Any failure, a call before Init() too, is logged and the event is lost; what is
    // still on its way when the program ends is dropped. A cross-promotion needs both its address and its package.

    static void OnApplicationStart();
    static void OnShowAds(Modules::AdsType adsType, const std::optional<std::string>& crossPromoUrl = {},
                          const std::optional<std::string>& crossPromoPackageName = {});
    static void OnClickAds(Modules::AdsType adsType, const std::optional<std::string>& crossPromoUrl = {},
                           const std::optional<std::string>& crossPromoPackageName = {});
    static void OnUserActions(UserActions::UserAction userAction);

    // These ask for an app's creatives, and leave the server's answer in `reply`, which must outlive the routine.
    // A failure is logged and leaves it empty; only the last one also throws. The game does not use them.

    static Platform::Routine GetLocalCreativesList(std::string packageName, bool isHaveFullScreen, std::string& reply);
    static Platform::Routine GetLocalCreativesListWithoutException(bool isHaveFullScreen, std::string& reply);
    static Platform::Routine GetLocalCreativesListWithException(bool isHaveFullScreen, std::string& reply);
};

} // namespace Utility::Velmora::ltv_client_api
