/*
 * Turns ad events and creative queries into JSON requests for the analytics server. Showing and
 * clicking share PutAd and differ only in their path; the query for creatives is a POST whose
 * answer goes to the caller's string. None of these functions is itself a coroutine: each builds
 * its message during the call and returns the routine that sends it.
 */
#include "Analytics/LTVClient/AdsModule.h"

#include "Analytics/LTVClient/PathStorage.h"
#include "Analytics/LTVClient/TilvoWebRequestUtility.h"
#include "Platform/Runtime/Application.h"
#include "Platform/Storage/Json.h"

namespace Utility::Velmora::ltv_client_api::Modules {

using namespace Platform;
using Network::TilvoWebRequestUtility;
using Serializable::UserAppInfo;

namespace {

Routine PutAd(std::string_view path, const UserAppInfo& appInfo, AdsType adsType, const std::string& url,
              const std::string& packageName) {
    // Address and package travel as one string: "a.png" and "com.game" become "a.png+com.game". An
    // empty address makes the whole field empty, even if a package name was given.
    const Serializable::Ad ad{appInfo, adsType, url.empty() ? "" : url + "+" + packageName};
    return TilvoWebRequestUtility::SendPutRequest(ToJson(ad), ContentTypes::CONTENT_TYPE_JSON, PathStorage::Url(path));
}

} // namespace

Routine Ads::OnShowAds(const UserAppInfo& appInfo, AdsType adsType, const std::string& crossPromoUrl,
                       const std::string& crossPromoPackageName) {
    return PutAd(PathStorage::URL_Show, appInfo, adsType, crossPromoUrl, crossPromoPackageName);
}

Routine Ads::OnClickAs(const UserAppInfo& appInfo, AdsType adsType, const std::string& crossPromoUrl,
                       const std::string& crossPromoPackageName) {
    return PutAd(PathStorage::URL_Click, appInfo, adsType, crossPromoUrl, crossPromoPackageName);
}

Routine Ads::GetLocalCreativesList(Creatives::StoreType storeType, bool isHaveFullScreen,
                                   const std::string& packageName, std::string& reply) {
    // The store goes out by name here, whereas the identity in the ad messages carries it as an
    // enumeration.
    const Creatives::CreativeByPackageName query{packageName.empty() ? Application::Current().identifier : packageName,
                                                 std::string(ToString(storeType)), isHaveFullScreen};
    return TilvoWebRequestUtility::SendPostRequest(ToJson(query), ContentTypes::CONTENT_TYPE_JSON,
                                                   PathStorage::Url(PathStorage::GET_CONFIG_BY_APP_NAME_URL), reply);
}

} // namespace Utility::Velmora::ltv_client_api::Modules
