/*
 * Schedules local notifications in three passes, for pages, reminders and the daily page, and
 * keeps the payload of the notification that opened the game. Texts and times come from the
 * notification configuration or, without one, from built-in defaults, and FireTime turns them into
 * a date. All passes send through the one backend held in NotificationState. Page marks live on
 * the pages themselves, while the identifiers of reminders and of the daily notification go to the
 * settings store, where a later run finds them.
 */
#include "Core/ApplicationSupport/NotificationManager.h"

#include "Core/ApplicationSupport/ApplicationSettingsProvider.h"
#include "Core/Content/Library.h"
#include "Core/Game/Notifications/NotificationConfigServices.h"
#include "Core/Game/Notifications/NotificationImplementationAndroid.h"
#include "Foundation/Utility/Logs/DebugLog.h"
#include "Platform/Storage/Json.h"
#include "Platform/Storage/SettingsStore.h"

#include <fmt/format.h>

#include <ranges>

namespace ApplicationSupport {

using Game::Notifications::NotificationConfigServices;
using Game::Notifications::NotificationPayload;
using Game::Notifications::NotificationProperties;
using Game::Notifications::NotificationType;
using Game::Notifications::ReminderNotification;
using Utility::Logs::DebugLog;

namespace {

// What the functions here share for the length of a run; it owns the backend.
struct NotificationState {
    static NotificationState& Current() { return Platform::Global<NotificationState>(); }

    std::unique_ptr<Game::Notifications::INotificationImplementation> notificationImplementation =
        std::make_unique<Game::Notifications::NotificationImplementationAndroid>();
    std::vector<std::string> activeReminderIdentifiers;
    std::optional<NotificationPayload> lastNotificationPayload;
    // Kept apart from the payload, since an empty payload alone could not tell "not looked yet"
    // from "looked and found none".
    bool notificationChecked = false;
};

Game::Notifications::INotificationImplementation& NotificationBackend() {
    return *NotificationState::Current().notificationImplementation;
}

/// The entry's time, so many days after a date. None, and logged, if the server's numbers lead off the calendar.
std::optional<Platform::DateTime> FireTime(Platform::DateTime date, std::uint32_t days,
                                           const NotificationProperties& entry) {
    try {
        // With a date of 1 March at midnight, 1 day and the time "18:30", this gives 2 March,
        // 18:30. A time that cannot be read does not end up in the handler: it becomes the default
        // time.
        return date.AddDays(days) + NotificationManager::ParseNotificationTime(entry.Time);
    } catch (const std::exception& error) {
        DebugLog::LogErrorFormat("The notification \"{0}\" is skipped: {1}", entry.Title, error.what());
        return std::nullopt;
    }
}

// Looks for the page's own entry first, then the configuration's default, then the built-in one.
// The result is a copy, so the caller can add a payload without touching the configuration.
NotificationProperties NotificationForPage(std::uint32_t pageId) {
    const auto& config = NotificationConfigServices::Configuration();
    if (!config)
        return NotificationProperties::CreateDefaultPageNotification();
    const auto own = config->PagesNotifications.find(pageId);
    return own != config->PagesNotifications.end() ? own->second : config->Default;
}

void PagesNotifications() {
    DebugLog::Log("Scheduling Notifications: Pages");
    const auto pages = Content::Library::Pages().FindAll([](const auto& page) { return !page.notificationScheduled; });
    for (const auto& page : std::views::reverse(pages)) {
        // Marked before the time is checked, so a page whose moment has passed, or whose time
        // cannot be worked out, is not looked at again either.
        page->notificationScheduled = true;
        NotificationProperties entry = NotificationForPage(page->id);
        // For a page available from midnight today with the time "18:30", a call at 17:00
        // schedules it, while a call at 19:00 skips it.
        const auto fireTime = FireTime(page->AvailableFrom, 0, entry);
        if (!fireTime || *fireTime <= Platform::DateTime::Now())
            continue;

        // Must come before sending, so that the notification carries the id of its page.
        entry.CreatePayload(page->id);
        NotificationBackend().SendNotification(entry, *fireTime);
        DebugLog::LogFormat("ScheduledNotification: #{0} OI: {1} @{2:dd.MM.yyyy HH:mm} Attachment: \"{3}\" Title: "
                            "\"{4}\" Body: \"{5}\"",
                            entry.Payload.PageId, entry.Payload.OpenImmediately, *fireTime, entry.ImagePath,
                            entry.Title, entry.Body);
    }
}

void ReminderNotifications() {
    DebugLog::Log("Scheduling Notifications: Reminder");
    if (!ApplicationSettingsProvider::Current().reminderNotificationEnabled)
        return;

    const auto& config = NotificationConfigServices::Configuration();
    // A missing configuration and an empty list are treated alike: one default reminder is used.
    const std::vector<ReminderNotification> reminders = config && !config->ReminderNotifications.empty()
                                                            ? config->ReminderNotifications
                                                            : std::vector{ReminderNotification::CreateDefault()};
    std::vector<std::string>& identifiers = NotificationState::Current().activeReminderIdentifiers;
    // The period counts days from today, so 3 means three days ahead at the entry's time. An entry
    // without a valid time is left out and the others still go through.
    for (const auto& [period, entry] : reminders)
        if (const auto fireTime = FireTime(Platform::DateTime::Today(), period, entry))
            identifiers.push_back(NotificationBackend().SendNotification(entry, *fireTime));

    Platform::SettingsStore& store = Platform::SettingsStore::Current();
    // Read before SetString below overwrites the key; otherwise the identifiers of the earlier
    // reminders would be lost and they could no longer be removed.
    const std::string previous = store.GetString(ToString(NotificationType::Reminder));
    for (const std::string_view identifier : Platform::Split(previous, '|'))
        NotificationBackend().RemoveNotification(identifier);
    store.SetString(ToString(NotificationType::Reminder), fmt::to_string(fmt::join(identifiers, "|")));
}

void DailyPageNotification() {
    Platform::SettingsStore& store = Platform::SettingsStore::Current();
    const std::string_view key = ToString(NotificationType::DailyPage);
    // The stored identifier doubles as the mark that the daily notification exists. It is written
    // only after sending, so if no time could be worked out, the next call tries again.
    if (!store.GetString(key).empty())
        return;
    const NotificationProperties entry = NotificationProperties::CreateDefaultDailyPageNotification();
    if (const auto fireTime = FireTime(Platform::DateTime::Today(), 1, entry))
        store.SetString(key, NotificationBackend().SendNotification(entry, *fireTime));
}

} // namespace

Platform::Routine NotificationManager::RequestAuthorization() {
    DebugLog::Log("Notifications: Requesting Auth");
    co_await NotificationBackend().RequestAuthorisation();
}

void NotificationManager::ScheduleNotifications() {
    PagesNotifications();
    ReminderNotifications();
    DailyPageNotification();
}

const std::optional<NotificationPayload>& NotificationManager::LastNotificationPayload() {
    NotificationState& state = NotificationState::Current();
    // The flag is set before the lookup, so a missing or unreadable payload is not asked for
    // twice. The payload is assigned only once parsing has succeeded and otherwise stays empty.
    if (!std::exchange(state.notificationChecked, true))
        if (const std::string text = NotificationBackend().GetNotificationPayloadString(); !text.empty())
            Platform::Guarded([&] { state.lastNotificationPayload = Platform::FromJson<NotificationPayload>(text); });
    return state.lastNotificationPayload;
}

bool NotificationManager::HasConfig() {
    return NotificationConfigServices::Configuration().has_value();
}

Platform::TimeSpan NotificationManager::ParseNotificationTime(std::string_view time) {
    constexpr Platform::TimeSpan DEFAULT_DELIVERY_TIME(9 * Platform::TimeSpan::TICKS_PER_HOUR);
    // Only a text that does not parse gets the default; a parsed midnight is a zero span, yet
    // still a value, and is kept.
    return Platform::TimeSpan::Parse(time).value_or(DEFAULT_DELIVERY_TIME);
}

} // namespace ApplicationSupport
