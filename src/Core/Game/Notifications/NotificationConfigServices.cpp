/*
 * Fetches the notification settings in the background and keeps them in one global optional.
 * FetchConfig() starts the routine on the web loader, the fetched text goes through
 * ParseJSONConfig(), and the caller's callback is deferred at the end.
 */
#include "Core/Game/Notifications/NotificationConfigServices.h"

#include "Core/ApplicationSupport/ApplicationSettingsProvider.h"
#include "Core/ApplicationSupport/Documents.h"
#include "Foundation/Utility/Logs/DebugLog.h"
#include "Foundation/Utility/Network/WebAssetLoader.h"
#include "Platform/Runtime/Frame.h"
#include "Platform/Storage/Json.h"

namespace Game::Notifications {

using Utility::Logs::DebugLog;

namespace {

void LogFetchError(std::string_view error) {
    DebugLog::LogErrorFormat("NotificationConfigServices.FetchConfig error: {0}", error);
}

Platform::Routine FetchThenCall(Platform::Callback<> callback) {
    using namespace ApplicationSupport;
    const Document document{.url = ApplicationSettingsProvider::Current().notificationConfigUrl,
                            .mayBeLocal = true,
                            .read = NotificationConfigServices::ParseJSONConfig,
                            .failed = LogFetchError};
    co_await FetchDocument(document);
    // No result is checked first, so the callback doesn't prove success; look at Configuration()
    // for that.
    Platform::Defer(callback);
}

} // namespace

// Empty until a document has been parsed, so test it before reading.
std::optional<NotificationsConfig>& NotificationConfigServices::Configuration() {
    return Platform::Global<std::optional<NotificationsConfig>>();
}

void NotificationConfigServices::FetchConfig(Platform::Callback<> callback) {
    // The loader outlives the start scene, which does not wait for this.
    if (const auto loader = Utility::Network::WebAssetLoader::Instance())
        loader->StartRoutine(FetchThenCall(std::move(callback)));
}

bool NotificationConfigServices::ParseJSONConfig(const std::string& json) {
    Utility::Logs::DebugLog::Log("NotificationConfigServices.FetchConfig");
    // If parsing throws, the assignment never happens and the earlier configuration stays.
    return Platform::Guarded([&] { Configuration() = Platform::FromJson<NotificationsConfig>(json); });
}

} // namespace Game::Notifications
