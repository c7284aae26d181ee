#pragma once

#include "Core/Game/Notifications/INotificationImplementation.h"

namespace Game::Notifications {

/// Sends through the platform's notification center, on one channel.
class NotificationImplementationAndroid final : public INotificationImplementation {
public:
    std::string GetNotificationPayloadString() override;
    /// Registers the channel; the player is asked nothing.
    Platform::Routine RequestAuthorisation() override;
    std::string SendNotification(const NotificationProperties& props, Platform::DateTime date) override;
    void RemoveNotification(std::string_view identifier) override;

private:
    std::string channelId = "0";
};

} // namespace Game::Notifications
