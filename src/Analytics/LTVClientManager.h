#pragma once

#include "Analytics/LTVClient/Messages.h"

#include <string_view>

namespace Analytics {

/// Translates the facade's events into requests to the analytics server.
struct LTVClientManager {
    using AdsType = Utility::Velmora::ltv_client_api::Modules::AdsType;

    /// Also reports the start of the app.
    static void Init();

    /// Any action but a view counts as a click.
    static void EventAds(std::string_view action, std::string_view network, std::string_view adsType,
                         std::string_view imgFileName, std::string_view targetPkg);
    static void EventNativeAds(std::string_view action, std::string_view fileName, std::string_view packageName);
    static void EventImageAction(std::string_view action, std::string_view picId, std::string_view category);

    /// By the built-in setting "platform".
    static Utility::Creatives::StoreType GetStoreType();
    /// Throws std::out_of_range for an unknown type.
    static AdsType GetAdsType(std::string_view network, std::string_view adsType);
};

} // namespace Analytics
