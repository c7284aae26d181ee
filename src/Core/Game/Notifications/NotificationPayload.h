#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Platform {
class Archive;
}

namespace Game::Notifications {

enum class NotificationType { Page, Reminder, DailyPage };
/// The name, which is also the key under which the identifiers of that kind are stored.
std::string_view ToString(NotificationType type);

/// What a notification carries back to the game.
struct NotificationPayload {
    void Fields(Platform::Archive& field);
    [[nodiscard]] std::string ToJSON() const;

    bool OpenImmediately = false;
    std::uint32_t PageId = 0; ///< 0 for reminders and the daily notification.
};

} // namespace Game::Notifications
