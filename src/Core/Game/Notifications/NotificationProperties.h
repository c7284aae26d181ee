#pragma once

#include "Core/Game/Notifications/NotificationPayload.h"
#include "Platform/Runtime/Callback.h"

namespace Game::Notifications {

/// What one notification says, and at what time of day.
struct NotificationProperties {
    static NotificationProperties CreateDefaultPageNotification();
    static NotificationProperties CreateDefaultReminderNotification();
    static NotificationProperties CreateDefaultDailyPageNotification();

    void Fields(Platform::Archive& field);
    void OnAfterDeserialize() { CreatePayload(Id); }
    void CreatePayload(std::uint32_t pageId) { Payload = {.OpenImmediately = InstantOpen, .PageId = pageId}; }

    void LoadImage(Platform::Callback<> onComplete) const;
    void UnloadImage() const;

    std::uint32_t Id = 0; ///< Of the page that it announces, if any.
    std::string ImagePath;
    std::string Title;
    std::string Body;
    std::string Time;           ///< The text of a time span.
    std::string RepeatInterval; ///< Likewise; empty for none.
    bool InstantOpen = false;
    NotificationPayload Payload; ///< Not stored.
};

/// A notification for a player who has stayed away for some days.
struct ReminderNotification {
    static ReminderNotification CreateDefault();

    void Fields(Platform::Archive& field);

    std::uint32_t Period = 0; ///< In days.
    NotificationProperties ReminderNotificationProperties;
};

} // namespace Game::Notifications
