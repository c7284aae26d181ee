/*
 * Names the notification kinds and maps the payload to JSON.
 */
#include "Core/Game/Notifications/NotificationPayload.h"

#include "Platform/Storage/Json.h"

#include <array>

namespace Game::Notifications {

std::string_view ToString(NotificationType type) {
    // The names must stay in the order of the enumerators; at() throws for a value beyond them.
    return std::array{"Page", "Reminder", "DailyPage"}.at(std::size_t(type));
}

void NotificationPayload::Fields(Platform::Archive& field) {
    field("OpenImmediately", OpenImmediately);
    field("PageId", PageId);
}

std::string NotificationPayload::ToJSON() const {
    return Platform::ToJson(*this);
}

} // namespace Game::Notifications
