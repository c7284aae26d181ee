/*
 * Supplies the built-in notification texts, maps the properties and reminders to their stored
 * fields, and loads or unloads the picture that ImagePath names.
 */
#include "Core/Game/Notifications/NotificationProperties.h"

#include "Foundation/Utility/VeshTextureLoader.h"
#include "Platform/Storage/Archive.h"

namespace Game::Notifications {

NotificationProperties NotificationProperties::CreateDefaultPageNotification() {
    return {.Title = "New Pics are Waiting for YOU!", .Body = "Color them & relax!"};
}

NotificationProperties NotificationProperties::CreateDefaultReminderNotification() {
    // The first letter of the body is a Cyrillic one.
    return {.Title = "Time to rest!", .Body = "Сome back and make your day more colorful!"};
}

NotificationProperties NotificationProperties::CreateDefaultDailyPageNotification() {
    // Only this default brings a time and an interval of its own: noon, repeated after 1.00:00:00,
    // which is one day and no hours.
    return {.Title = "New daily image",
            .Body = "Your today's art is ready for coloring. Let's go!",
            .Time = "12:00:00",
            .RepeatInterval = "1.00:00:00"};
}

void NotificationProperties::Fields(Platform::Archive& field) {
    // Payload is left out because OnAfterDeserialize rebuilds it from Id and InstantOpen, so both
    // must have been read by then.
    field("id", Id);
    field("imagePath", ImagePath);
    field("title", Title);
    field("body", Body);
    field("time", Time);
    field("repeatInterval", RepeatInterval);
    field("instantOpen", InstantOpen);
}

void NotificationProperties::LoadImage(Platform::Callback<> onComplete) const {
    constexpr int LARGE_NOTIFICATION_PICTURE = 1024; // As wide as a phone shows one, twice over.
    // The same ImagePath is the key for loading here and for unloading below, so it must not
    // change in between.
    Utility::VeshTextureLoader::Load(ImagePath, Platform::Unowned(std::move(onComplete)), true,
                                     LARGE_NOTIFICATION_PICTURE);
}

void NotificationProperties::UnloadImage() const {
    Utility::VeshTextureLoader::UnloadTexture(ImagePath, 0);
}

ReminderNotification ReminderNotification::CreateDefault() {
    // The period is in days, so the default reminder stands for a week away.
    return {7, NotificationProperties::CreateDefaultReminderNotification()};
}

void ReminderNotification::Fields(Platform::Archive& field) {
    field("period", Period);
    field("reminderNotificationProperties", ReminderNotificationProperties);
}

} // namespace Game::Notifications
