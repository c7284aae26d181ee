#pragma once

#include <string>
#include <string_view>

namespace Platform {
class Archive;
}

// The bodies of the requests to the analytics server. Enumerations are sent as their numbers.

namespace Utility::Creatives {

enum class StoreType { None, Amazon, GooglePlay, AppStore };
std::string_view ToString(StoreType store);

struct CreativeByPackageName {
    std::string PackageName;
    std::string Store; ///< The name of a StoreType.
    bool isHaveFullScreen = false;

    void Fields(Platform::Archive& field);
};

} // namespace Utility::Creatives

namespace Utility::Velmora::ltv_client_api {

namespace Modules {

enum class AdsType {
    interstitial,
    rewarded,
    interstitial_rewarded,
    full_screen_cross_promotion,
    grid_cross_promotion,
    banner,
};

} // namespace Modules

namespace Serializable {

/// Who is asking: every request carries it.
struct UserAppInfo {
    std::string userId;
    std::string packageName;
    Creatives::StoreType storeType = Creatives::StoreType::None;

    void Fields(Platform::Archive& field);
};

struct Ad {
    UserAppInfo appInfo;
    Modules::AdsType adsType = Modules::AdsType::interstitial;
    std::string urlPlusPackageName; ///< Empty unless it is a cross-promotion.

    void Fields(Platform::Archive& field);
};

} // namespace Serializable

namespace UserActions {

struct ActionDetail {
    std::string actionId;
    bool isSuccessful = false;

    void Fields(Platform::Archive& field);
};

struct UserAction {
    Serializable::UserAppInfo userAppInfo;
    std::string actionType;
    ActionDetail actionParams;

    void Fields(Platform::Archive& field);
};

} // namespace UserActions

} // namespace Utility::Velmora::ltv_client_api
