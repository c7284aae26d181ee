#pragma once

#include "Core/Game/Notifications/NotificationPayload.h"
#include "Platform/Runtime/DateTime.h"
#include "Platform/Runtime/Routine.h"

#include <optional>
#include <string_view>

namespace ApplicationSupport {

/// Schedules the notifications that bring the player back, and reads the one that opened the game.
struct NotificationManager {
    /// Must have ended before anything is scheduled.
    static Platform::Routine RequestAuthorization();
    /// One for each page not yet considered, fresh reminders in place of the old ones, and, once for the installation,
    /// the daily one. It marks the pages but does not save them.
    static void ScheduleNotifications();

    /// Looked up once in a run.
    static const std::optional<Game::Notifications::NotificationPayload>& LastNotificationPayload();
    static bool HasNotificationPayload() { return LastNotificationPayload().has_value(); }
    static bool HasConfig();

    /// The time of day that a text such as "18:30" means; nine o'clock if it means none.
    static Platform::TimeSpan ParseNotificationTime(std::string_view time);
};

} // namespace ApplicationSupport
