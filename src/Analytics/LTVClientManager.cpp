/*
 * Turns loosely typed event texts into typed calls on LTVClient. Both ad events meet in
 * SendAdEvent(), which picks the show or the click call, while picture actions go out as user
 * actions with a combined id. The store is worked out once, in Init().
 */
#include "Analytics/LTVClientManager.h"

#include "Analytics/CustomEvent.h"
#include "Analytics/LTVClient/LTVClient.h"
#include "Core/ApplicationSupport/ApplicationSettingsProvider.h"
#include "Platform/Runtime/Format.h"
#include "Platform/Runtime/Strings.h"

namespace Analytics {

using Utility::Creatives::StoreType;
using Utility::Velmora::ltv_client_api::LTVClient;

namespace {

void SendAdEvent(std::string_view action, LTVClientManager::AdsType type, std::string_view url,
                 std::string_view packageName) {
    const auto send = action == CustomEvent::AD_VIEW ? LTVClient::OnShowAds : LTVClient::OnClickAds;
    send(type, std::string(url), std::string(packageName));
}

} // namespace

void LTVClientManager::Init() {
    // The client learns its store before the start of the app is reported through it.
    LTVClient::Init(GetStoreType());
    LTVClient::OnApplicationStart();
}

void LTVClientManager::EventAds(std::string_view action, std::string_view network, std::string_view adsType,
                                std::string_view imgFileName, std::string_view targetPkg) {
    // The type is resolved before anything is sent, so an unknown one throws and no event goes
    // out.
    SendAdEvent(action, GetAdsType(network, adsType), imgFileName, targetPkg);
}

void LTVClientManager::EventNativeAds(std::string_view action, std::string_view fileName,
                                      std::string_view packageName) {
    SendAdEvent(action, AdsType::grid_cross_promotion, fileName, packageName);
}

void LTVClientManager::EventImageAction(std::string_view action, std::string_view picId, std::string_view category) {
    // Category "Animals" and picture "12" give "animals_12"; only the category is lowercased, the
    // picture id stays as it is.
    const std::string actionId = Platform::Format("{0}_{1}", Platform::ToLower(category), picId);
    LTVClient::OnUserActions({.actionType = std::string(action), .actionParams = {.actionId = actionId}});
}

StoreType LTVClientManager::GetStoreType() {
    const std::string& platform = ApplicationSupport::ApplicationSettingsProvider::Current().platform;
    if (platform == "Android")
        return StoreType::GooglePlay;
    if (platform == "Amazon")
        return StoreType::Amazon;
    if (platform == "iOS")
        return StoreType::AppStore;
    // Any other platform name, or one in different case such as "android", ends here without an
    // error.
    return StoreType::None;
}

LTVClientManager::AdsType LTVClientManager::GetAdsType(std::string_view network, std::string_view adsType) {
    // The network is tested first and outweighs the type: with "cross" in its name, even an
    // interstitial or an unknown type counts as full-screen cross promotion, and nothing is
    // thrown.
    if (Platform::Contains(network, "cross"))
        return AdsType::full_screen_cross_promotion;
    if (adsType == CustomEvent::AD_TYPE_INTERSTITIAL)
        return AdsType::interstitial;
    if (adsType == CustomEvent::AD_TYPE_REWARDED)
        return AdsType::rewarded;
    if (adsType == CustomEvent::AD_TYPE_BANNER)
        return AdsType::banner;
    throw std::out_of_range(Platform::Format("There is no ad type \"{0}\"", adsType));
}

} // namespace Analytics
