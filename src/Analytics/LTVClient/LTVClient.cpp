#include "Analytics/LTVClient/LTVClient.h"

#include "Analytics/LTVClient/PathStorage.h"
#include "Analytics/LTVClient/TilvoWebRequestUtility.h"
#include "Analytics/LTVClient/UserIdentifier.h"
#include "Foundation/Utility/AbstractVeshSingleton.h"
#include "Platform/Runtime/Application.h"
#include "Platform/Runtime/Format.h"
#include "Platform/Storage/Json.h"

#include <functional>

namespace Utility::Velmora::ltv_client_api {

using namespace Platform;
using Modules::AdsType;
using Network::TilvoWebRequestUtility;
using Serializable::UserAppInfo;

namespace {

struct Identity {
    std::optional<UserAppInfo> userAppInfo;
};

/// Carries the requests across scene changes.
class LTVRequests : public AbstractVeshSingleton<LTVRequests> {};

std::string PackageOrOwn(std::string packageName) {
    return packageName.empty() ? Application::Current().identifier : std::move(packageName);
}

const UserAppInfo& CheckDataInitialized(const std::string& methodFromCall) {
    const std::optional<UserAppInfo>& info = Global<Identity>().userAppInfo;
    if (!info)
        throw Exceptions::NotInitializedException("LTVClient : The method Initialize must be called before calling " +
                                                  methodFromCall + " method.");
    return *info;
}

void CheckAdsDataValid(AdsType adsType, const std::optional<std::string>& url,
                       const std::optional<std::string>& packageName) {
    const bool crossPromotion =
        adsType == AdsType::full_screen_cross_promotion || adsType == AdsType::grid_cross_promotion;
    if (crossPromotion && !(url && packageName))
        throw std::invalid_argument("Incomplete data for cross-promotion , from SHOR or CLICK on Cross Promo");
}

/// Runs the request, and logs its fault whether or not the game's log is on.
Routine CatchEx(Routine request, bool isNeedThrowEx) {
    try {
        co_await std::move(request);
    } catch (const std::exception& fault) {
        Log::Error(fault.what());
        if (isNeedThrowEx)
            throw;
    }
}

Routine Put(std::string_view path, std::function<std::string()> makeBody) {
    Routine request = TilvoWebRequestUtility::SendPutRequest(makeBody(), std::string(ContentTypes::CONTENT_TYPE_JSON),
                                                             PathStorage::Url(path));
    co_await std::move(request);
}

/// The body is made, or refused, before this returns.
void PutAndForget(std::string_view path, std::function<std::string()> makeBody) {
    if (const Handle<LTVRequests> requests = LTVRequests::Instance())
        requests->StartRoutine(CatchEx(Put(path, std::move(makeBody)), false));
}

void ReportAd(std::string_view path, const std::string& methodFromCall, AdsType adsType,
              const std::optional<std::string>& url, const std::optional<std::string>& packageName) {
    PutAndForget(path, [&] {
        Serializable::Ad ad{CheckDataInitialized(methodFromCall), adsType};
        CheckAdsDataValid(adsType, url, packageName);
        if (url && !url->empty())
            ad.urlPlusPackageName = *url + "+" + packageName.value_or("");
        return ToJson(ad);
    });
}

Routine RequestCreatives(std::string packageName, bool isHaveFullScreen, std::string& reply) {
    reply.clear();
    const Creatives::StoreType store = CheckDataInitialized("GetLocalCreativesList").storeType;
    const Creatives::CreativeByPackageName query{PackageOrOwn(packageName), std::string(ToString(store)),
                                                 isHaveFullScreen};
    Routine request =
        TilvoWebRequestUtility::SendPostRequest(ToJson(query), std::string(ContentTypes::CONTENT_TYPE_JSON),
                                                PathStorage::Url(PathStorage::GET_CONFIG_BY_APP_NAME_URL), reply);
    co_await std::move(request);
}

} // namespace

void LTVClient::Init(Creatives::StoreType storeType, std::string packageName) {
    Global<Identity>().userAppInfo = {UserIdentifier::IdentifierByUniqueDevice().Identifier(),
                                      PackageOrOwn(std::move(packageName)), storeType};
}

void LTVClient::OnApplicationStart() {
    PutAndForget(PathStorage::APPLICATION_START, [] { return ToJson(CheckDataInitialized("OnApplicationStart")); });
}

void LTVClient::OnShowAds(AdsType adsType, const std::optional<std::string>& crossPromoUrl,
                          const std::optional<std::string>& crossPromoPackageName) {
    ReportAd(PathStorage::URL_Show, "OnShowAds", adsType, crossPromoUrl, crossPromoPackageName);
}

void LTVClient::OnClickAds(AdsType adsType, const std::optional<std::string>& crossPromoUrl,
                           const std::optional<std::string>& crossPromoPackageName) {
    ReportAd(PathStorage::URL_Click, "OnClickAds", adsType, crossPromoUrl, crossPromoPackageName);
}

void LTVClient::OnUserActions(UserActions::UserAction userAction) {
    PutAndForget(PathStorage::USER_ACTION, [&] {
        userAction.userAppInfo = CheckDataInitialized("OnUserActions");
        return ToJson(userAction);
    });
}

Routine LTVClient::GetLocalCreativesList(std::string packageName, bool isHaveFullScreen, std::string& reply) {
    Routine request = RequestCreatives(std::move(packageName), isHaveFullScreen, reply);
    try {
        co_await std::move(request);
    } catch (const std::exception& fault) {
        Log::Error(Format("Can't GetCreativesList, return empty string \n {0} ", fault.what()));
    }
}

Routine LTVClient::GetLocalCreativesListWithoutException(bool isHaveFullScreen, std::string& reply) {
    return CatchEx(RequestCreatives({}, isHaveFullScreen, reply), false);
}

Routine LTVClient::GetLocalCreativesListWithException(bool isHaveFullScreen, std::string& reply) {
    return CatchEx(RequestCreatives({}, isHaveFullScreen, reply), true);
}

} // namespace Utility::Velmora::ltv_client_api
