/*
 * Turns the game's notification properties into platform notifications on a single channel, and
 * cancels them again by the identifier that it handed out. RequestAuthorisation registers the
 * channel under channelId, and SendNotification sends to that same channel. The identifier travels
 * as decimal text: SendNotification writes out the number that the center returns, and
 * RemoveNotification reads it back.
 */
#include "Core/Game/Notifications/NotificationImplementationAndroid.h"

#include "Foundation/Utility/Logs/DebugLog.h"
#include "Platform/Device/NotificationCenter.h"
#include "Platform/Runtime/Frame.h"
#include "Platform/Runtime/Strings.h"

namespace Game::Notifications {

using Utility::Logs::DebugLog;

using Platform::NotificationCenter;

std::string NotificationImplementationAndroid::GetNotificationPayloadString() {
    return NotificationCenter::LaunchIntentData();
}

Platform::Routine NotificationImplementationAndroid::RequestAuthorisation() {
    NotificationCenter::Current().RegisterChannel(
        {.id = channelId, .name = "Default Channel", .description = "Generic notifications"});
    // The content update waits for this frame, which need not last a frame's time.
    Platform::HurryNextFrame();
    co_await Platform::NextFrame();
}

std::string NotificationImplementationAndroid::SendNotification(const NotificationProperties& props,
                                                                Platform::DateTime date) {
    try {
        const auto repeatInterval = Platform::TimeSpan::Parse(props.RepeatInterval);
        // An empty interval passes and means no repetition. Any other text that does not parse,
        // such as "daily", throws to the handler below, so nothing is sent.
        if (!repeatInterval && !props.RepeatInterval.empty())
            throw std::invalid_argument("The repeat interval \"" + props.RepeatInterval + "\" is not a time span");
        const Platform::Notification notification{.title = props.Title,
                                                  .text = props.Body,
                                                  .smallIcon = "notif_icon_small",
                                                  .largeIcon = "notif_icon_lg",
                                                  .fireTime = date,
                                                  .repeatInterval = repeatInterval,
                                                  .intentData = props.Payload.ToJSON()};
        return std::to_string(NotificationCenter::Current().Send(notification, channelId));
    } catch (const std::exception& error) {
        // The caller learns of a failure only through the empty identifier, which is no number and
        // so cancels nothing later.
        DebugLog::LogException(error);
        return {};
    }
}

void NotificationImplementationAndroid::RemoveNotification(std::string_view identifier) {
    // Text that is not a whole number is ignored.
    if (const std::optional<int> id = Platform::ParseNumber<int>(identifier))
        NotificationCenter::Current().Cancel(*id);
}

} // namespace Game::Notifications
