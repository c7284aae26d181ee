#pragma once

#include <string>
#include <string_view>

namespace Utility::Velmora::ltv_client_api {

/// Where the analytics server takes its requests.
struct PathStorage {
    static constexpr std::string_view APPLICATION_START = "controller/ApplicationStart";
    static constexpr std::string_view URL_Show = "controller/AdShow";
    static constexpr std::string_view URL_Click = "controller/AdClick";
    static constexpr std::string_view USER_ACTION = "controller/UserAction";
    static constexpr std::string_view GET_CONFIG_BY_APP_NAME_URL = "controller/GetConfigByAppName";

    /// In the settings store.
    static constexpr std::string_view IDENTIFIER_IN_STORED_PREFS_KEY = "IDENTIFIER_FOR_LTV_CLIENT";

    /// One of the paths above, below the built-in setting "analyticsServerURL".
    static std::string Url(std::string_view path);
};

struct ContentTypes {
    static constexpr std::string_view CONTENT_TYPE_JSON = "application/json";
    static constexpr std::string_view CONTENT_TYPE_TEXT_PLAIN = "text/plain";
};

} // namespace Utility::Velmora::ltv_client_api
