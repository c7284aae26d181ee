#include "Core/Game/Notifications/NotificationConfigServices.h"

#include "Core/ApplicationSupport/ApplicationSettingsProvider.h"
#include "Foundation/Utility/Logs/DebugLog.h"
#include "Foundation/Utility/Network/WebAssetLoader.h"
#include "Foundation/Utility/URLManager.h"
#include "Platform/Runtime/Frame.h"
#include "Platform/Storage/Json.h"

namespace Game::Notifications {

namespace {

void LogFetchError(std::string_view error) {
    Platform::Log::Error(Platform::Format("NotificationConfigServices.FetchConfig error: {0}", error));
}

} // namespace

std::optional<NotificationsConfig>& NotificationConfigServices::Configuration() {
    return Platform::Global<std::optional<NotificationsConfig>>();
}

void NotificationConfigServices::FetchConfig(Platform::Callback<> callback) {
    using namespace Utility::Network;
    try {
        WebAssetLoader::Get(ApplicationSupport::ApplicationSettingsProvider::Current().notificationConfigUrl)
            .AllowLocalFile()
            .Caching(CachingStrategy::RemoteFirst, URLManager::GetCacheLocationFromUrl)
            .OnTextReceived(&ParseJSONConfig)
            .OnError([](const WebResponse& response) { LogFetchError(response.error); })
            .OnCompleted(callback)
            .Run();
    } catch (const std::invalid_argument& unusableUrl) {
        LogFetchError(unusableUrl.what());
        Platform::Defer(callback);
    }
}

void NotificationConfigServices::ParseJSONConfig(const std::string& json) {
    Utility::Logs::DebugLog::Log("NotificationConfigServices.FetchConfig");
    Platform::Guarded([&] { Configuration() = Platform::FromJson<NotificationsConfig>(json); });
}

} // namespace Game::Notifications
