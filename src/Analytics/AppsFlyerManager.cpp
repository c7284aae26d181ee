/*
 * Connects the game to the attribution SDK in two steps: creation subscribes to the SDK's
 * responses, which are merely logged, and Init configures and starts it. Init reads the consent
 * status once, so that status has to be settled before the call.
 */
#include "Analytics/AppsFlyerManager.h"

#include "Core/ApplicationSupport/ApplicationSettingsProvider.h"
#include "Foundation/Utility/Logs/DebugLog.h"
#include "Platform/Device/AttributionSdk.h"
#include "Platform/Device/ConsentService.h"

namespace Analytics::AppsFlyerManager {

using namespace Platform;
using Utility::Logs::DebugLog;

void AppsFlyerManager::OnCreate() {
    AttributionSdk::Current().RequestResponse.Add(this, &AppsFlyerManager::OnRequestResponse);
}

void AppsFlyerManager::Init() {
    const auto& settings = ApplicationSupport::ApplicationSettingsProvider::Current();
    if (!settings.appsFlyerEnabled)
        return;

    DebugLog::Log("AppsFlyerManager.Init");
    AttributionSdk& sdk = AttributionSdk::Current();
    sdk.Init(settings.appsFlyerDevKey, AppID);
    const std::string userId = sdk.UserId();
    DebugLog::LogFormat("AppsFlyerManager.Init: user id {0}", userId);

    // Required and Obtained both turn on TCF data collection; every other status takes the second
    // branch. Either way the choice is made before Start.
    const ConsentStatus consent = ConsentService::Current().status;
    if (consent == ConsentStatus::Required || consent == ConsentStatus::Obtained)
        sdk.EnableTcfDataCollection();
    else
        sdk.DeclareNotSubjectToGdpr();
    // The SDK's own user id is handed back to it as the customer id.
    sdk.SetCustomerUserId(userId);
    sdk.Start();
}

void AppsFlyerManager::OnRequestResponse(int statusCode) {
    AttributionSdk::Current().Log("OnRequestResponse", Format(" status code {0}", statusCode));
}

} // namespace Analytics::AppsFlyerManager
