#pragma once

#include "Core/Game/Notifications/NotificationsConfig.h"

#include <optional>

namespace Game::Notifications {

/// Fetches and holds the notification configuration.
struct NotificationConfigServices {
    /// None until a document has been read.
    static std::optional<NotificationsConfig>& Configuration();

    static void Init(Platform::Callback<> callback) { FetchConfig(std::move(callback)); }
    /// Calls back in a later frame, whether or not a configuration came.
    static void FetchConfig(Platform::Callback<> callback);
    /// A document that does not parse is logged, changes nothing and gives false.
    static bool ParseJSONConfig(const std::string& json);
};

} // namespace Game::Notifications
