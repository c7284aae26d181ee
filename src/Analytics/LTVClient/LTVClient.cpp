/*
 * Keeps one global identity, set by Init, and sends requests in its name. Event methods pass
 * through StartAndForget, which builds the request at once and runs it on the LTVRequests
 * singleton, so the caller neither waits nor sees a failure. The creatives methods instead return
 * a routine for the caller to run. Failures can arise while a request is being built or while it
 * runs, and each stage has its own catch.
 */
#include "Analytics/LTVClient/LTVClient.h"

#include "Analytics/LTVClient/AdsModule.h"
#include "Analytics/LTVClient/PathStorage.h"
#include "Analytics/LTVClient/TilvoWebRequestUtility.h"
#include "Analytics/LTVClient/UserIdentifier.h"
#include "Foundation/Utility/AbstractVeshSingleton.h"
#include "Platform/Runtime/Application.h"
#include "Platform/Runtime/Format.h"
#include "Platform/Storage/Json.h"

namespace Utility::Velmora::ltv_client_api {

using namespace Platform;
using Modules::AdsType;
using Network::TilvoWebRequestUtility;
using Serializable::UserAppInfo;

namespace {

// Empty until Init, which is how CheckDataInitialized recognises a call that came too early.
struct Identity {
    std::optional<UserAppInfo> userAppInfo;
};

/// Carries the requests across scene changes.
class LTVRequests : public AbstractVeshSingleton<LTVRequests> {};

// Returns a reference into the global identity, so a later Init changes what it refers to. Copy
// whatever has to last across a wait.
const UserAppInfo& CheckDataInitialized(const std::string& methodFromCall) {
    const std::optional<UserAppInfo>& info = Global<Identity>().userAppInfo;
    if (!info)
        throw Exceptions::NotInitializedException("LTVClient : The method Initialize must be called before calling " +
                                                  methodFromCall + " method.");
    return *info;
}

// Tests presence, not content: an empty string that was passed counts as given, while an absent
// one throws. For other ad types nothing is checked.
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
        // Awaiting inside the try brings the request's exception here. The request is taken by
        // value, so this coroutine's frame keeps it alive while it runs.
        co_await std::move(request);
    } catch (const std::exception& fault) {
        Log::Error(fault.what());
        if (isNeedThrowEx)
            throw;
    }
}

/// Making the request may fail as well as sending it.
void StartAndForget(const auto& makeRequest) {
    // This try covers makeRequest, which throws for a missing Init or incomplete cross-promotion
    // data before there is any routine to run. Faults during sending are caught by CatchEx
    // instead.
    try {
        LTVRequests::Instance()->StartRoutine(CatchEx(makeRequest(), false));
    } catch (const std::exception& fault) {
        Log::Error(fault.what());
    }
}

void ReportAd(decltype(Modules::Ads::OnShowAds) send, const std::string& methodFromCall, AdsType adsType,
              const std::optional<std::string>& url, const std::optional<std::string>& packageName) {
    // Capturing by reference is enough because StartAndForget calls the lambda before it returns.
    StartAndForget([&] {
        const UserAppInfo& appInfo = CheckDataInitialized(methodFromCall);
        CheckAdsDataValid(adsType, url, packageName);
        // Absent strings become empty ones, which is how the ads module recognises an ad that is
        // not a cross-promotion.
        return send(appInfo, adsType, url.value_or(""), packageName.value_or(""));
    });
}

Routine PutJson(std::string_view path, std::string json) {
    return TilvoWebRequestUtility::SendPutRequest(std::move(json), ContentTypes::CONTENT_TYPE_JSON,
                                                  PathStorage::Url(path));
}

// As this is a coroutine, a missing Init is reported to whoever awaits it, inside the callers' own
// catch blocks. The package name is taken by value because the caller's string may be gone by the
// time the body runs.
Routine RequestCreatives(std::string packageName, bool isHaveFullScreen, std::string& reply) {
    // Cleared before anything can throw, so an answer from an earlier request is not mistaken for
    // this one's.
    reply.clear();
    const Creatives::StoreType store = CheckDataInitialized("GetLocalCreativesList").storeType;
    Routine request = Modules::Ads::GetLocalCreativesList(store, isHaveFullScreen, packageName, reply);
    co_await std::move(request);
}

} // namespace

void LTVClient::Init(Creatives::StoreType storeType, std::string packageName) {
    if (packageName.empty())
        packageName = Application::Current().identifier;
    // Replaces the whole identity, so after a second Init later events carry the new package and
    // store.
    Global<Identity>().userAppInfo = {UserIdentifier::IdentifierByUniqueDevice().Identifier(), packageName, storeType};
}

void LTVClient::OnApplicationStart() {
    StartAndForget(
        [] { return PutJson(PathStorage::APPLICATION_START, ToJson(CheckDataInitialized("OnApplicationStart"))); });
}

void LTVClient::OnShowAds(AdsType adsType, const std::optional<std::string>& crossPromoUrl,
                          const std::optional<std::string>& crossPromoPackageName) {
    ReportAd(Modules::Ads::OnShowAds, "OnShowAds", adsType, crossPromoUrl, crossPromoPackageName);
}

void LTVClient::OnClickAds(AdsType adsType, const std::optional<std::string>& crossPromoUrl,
                           const std::optional<std::string>& crossPromoPackageName) {
    ReportAd(Modules::Ads::OnClickAs, "OnClickAds", adsType, crossPromoUrl, crossPromoPackageName);
}

void LTVClient::OnUserActions(UserActions::UserAction userAction) {
    StartAndForget([&] {
        // Overwrites any identity the caller filled in; the action is a by-value copy, so the
        // caller's object is untouched.
        userAction.userAppInfo = CheckDataInitialized("OnUserActions");
        return PutJson(PathStorage::USER_ACTION, ToJson(userAction));
    });
}

Routine LTVClient::GetLocalCreativesList(std::string packageName, bool isHaveFullScreen, std::string& reply) {
    Routine request = RequestCreatives(std::move(packageName), isHaveFullScreen, reply);
    try {
        co_await std::move(request);
    } catch (const std::exception& fault) {
        // The fault ends here, so the awaiting caller can tell a failure only by the empty reply.
        Log::Error(Format("Can't GetCreativesList, return empty string \n {0} ", fault.what()));
    }
}

Routine LTVClient::GetLocalCreativesListWithoutException(bool isHaveFullScreen, std::string& reply) {
    // The empty package name makes the ads module use the application's identifier, not a name
    // given to Init; the store does come from Init.
    return CatchEx(RequestCreatives({}, isHaveFullScreen, reply), false);
}

Routine LTVClient::GetLocalCreativesListWithException(bool isHaveFullScreen, std::string& reply) {
    return CatchEx(RequestCreatives({}, isHaveFullScreen, reply), true);
}

} // namespace Utility::Velmora::ltv_client_api
