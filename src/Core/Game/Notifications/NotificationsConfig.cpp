/*
 * Reads the configuration's lists and indexes the page entries by their id.
 */
#include "Core/Game/Notifications/NotificationsConfig.h"

#include "Platform/Storage/Archive.h"

namespace Game::Notifications {

void NotificationsConfig::Fields(Platform::Archive& field) {
    field("defaultValue", Default);
    field("reminderNotifications", ReminderNotifications);
    field("notifications", notifications);
}

void NotificationsConfig::OnAfterDeserialize() {
    // Of two entries with one id the later wins, since each assignment replaces the one before.
    for (const NotificationProperties& entry : notifications)
        PagesNotifications[entry.Id] = entry;
}

} // namespace Game::Notifications
