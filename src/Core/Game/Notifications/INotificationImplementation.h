#pragma once

#include "Core/Game/Notifications/NotificationProperties.h"
#include "Platform/Runtime/DateTime.h"
#include "Platform/Runtime/Routine.h"

#include <string>
#include <string_view>

namespace Game::Notifications {

/// A platform's local notifications.
class INotificationImplementation {
public:
    virtual ~INotificationImplementation() = default;

    /// Of the notification that opened the game; empty if none did.
    virtual std::string GetNotificationPayloadString() = 0;
    virtual Platform::Routine RequestAuthorisation() = 0;
    /// The date is local. Returns an identifier never given before, or an empty one on failure.
    virtual std::string SendNotification(const NotificationProperties& props, Platform::DateTime date) = 0;
    virtual void RemoveNotification(std::string_view identifier) = 0;
};

/// For runs without a platform.
class NotificationImplementationMock final : public INotificationImplementation {
public:
    std::string GetNotificationPayloadString() override { return {}; }
    Platform::Routine RequestAuthorisation() override { co_await Platform::NextFrame(); }
    std::string SendNotification(const NotificationProperties&, Platform::DateTime) override { return {}; }
    void RemoveNotification(std::string_view) override {}
};

} // namespace Game::Notifications
