/*
 * Defines how the request bodies are written: each Fields method passes its members to the archive
 * under fixed keys. The keys belong to the exchange with the server, so a member may be renamed
 * freely but its key may not.
 */
#include "Analytics/LTVClient/Messages.h"

#include "Platform/Storage/Archive.h"

#include <array>

namespace Utility::Creatives {

std::string_view ToString(StoreType store) {
    // The order must match StoreType, whose value is the index: GooglePlay is 2 and yields the
    // third name. A value past the end makes at() throw.
    constexpr std::array NAMES{"None", "Amazon", "GooglePlay", "AppStore"};
    return NAMES.at(std::size_t(store));
}

void CreativeByPackageName::Fields(Platform::Archive& field) {
    field("PackageName", PackageName);
    field("Store", Store);
    field("isHaveFullScreen", isHaveFullScreen);
}

} // namespace Utility::Creatives

namespace Utility::Velmora::ltv_client_api {

void Serializable::UserAppInfo::Fields(Platform::Archive& field) {
    field("userId", userId);
    field("packageName", packageName);
    field("storeType", storeType);
}

void Serializable::Ad::Fields(Platform::Archive& field) {
    field("appInfo", appInfo);
    field("adsType", adsType);
    field("urlPlusPackageName", urlPlusPackageName);
}

void UserActions::ActionDetail::Fields(Platform::Archive& field) {
    field("actionId", actionId);
    field("isSuccessful", isSuccessful);
}

void UserActions::UserAction::Fields(Platform::Archive& field) {
    field("userAppInfo", userAppInfo);
    field("actionType", actionType);
    field("actionParams", actionParams);
}

} // namespace Utility::Velmora::ltv_client_api
