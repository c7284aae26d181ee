#pragma once

#include "Core/Game/Notifications/NotificationProperties.h"

#include <unordered_map>
#include <vector>

namespace Game::Notifications {

/// The server's texts and times for notifications.
struct NotificationsConfig {
    void Fields(Platform::Archive& field);
    void OnAfterDeserialize();

    NotificationProperties Default; ///< For pages without an entry of their own.
    std::vector<ReminderNotification> ReminderNotifications;
    std::vector<NotificationProperties> notifications;
    std::unordered_map<std::uint32_t, NotificationProperties> PagesNotifications; ///< The same, by page id.
};

} // namespace Game::Notifications
