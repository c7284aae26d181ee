#include "Platform/Device/NotificationCenter.h"

#include "Platform/Assets/Resources.h"
#include "Platform/Device/History.h"
#include "Platform/Device/Launcher.h"
#include "Platform/Runtime/Application.h"
#include "Platform/Runtime/Clock.h"
#include "Platform/Runtime/Frame.h"
#include "Platform/Runtime/Random.h"
#include "Platform/Storage/Files.h"
#include "Platform/Storage/Json.h"

#include <limits>

namespace Platform {

namespace {

struct StoredNotification {
    void Fields(Archive& field) {
        std::int64_t fireTicks = notification.fireTime.Ticks();
        std::int64_t repeatTicks = notification.repeatInterval.value_or(TimeSpan()).Ticks();
        field("id", id);
        field("title", notification.title);
        field("text", notification.text);
        field("smallIcon", notification.smallIcon);
        field("largeIcon", notification.largeIcon);
        field("fireTime", fireTicks);
        field("repeatInterval", repeatTicks);
        field("intentData", notification.intentData);
        notification.fireTime = DateTime(fireTicks, DateKind::Local);
        if (repeatTicks > 0)
            notification.repeatInterval = TimeSpan(repeatTicks);
    }

    int id = 0;
    Notification notification;
};

struct StoredSchedule {
    static std::filesystem::path File() { return Application::Current().dataFolder / ".notifications.json"; }

    void Fields(Archive& field) {
        field("nextId", nextId);
        field("scheduled", scheduled);
    }

    int nextId = 0;
    std::vector<StoredNotification> scheduled;
};

/// The first repeat after now; none if there is none before the end of the calendar.
std::optional<DateTime> NextRepeat(const Notification& notification, DateTime now) {
    if (!notification.repeatInterval)
        return std::nullopt;
    const std::int64_t interval = notification.repeatInterval->Ticks();
    return now.TryAdd(TimeSpan(interval - (now - notification.fireTime).Ticks() % interval));
}

void ShowOnDesktop(const Notification& notification) {
    Launcher::Command command{"notify-send", "--app-name=" + Application::Current().productName};
    if (const auto icon = Resources::Find(notification.largeIcon, {".png"}))
        command.push_back("--icon=" + icon->string());
    // The texts may come from a server: "--" keeps them from being read as options.
    command.insert(command.end(), {"--", notification.title, notification.text});
    Launcher::Current().Start(std::move(command));
}

} // namespace

NotificationCenter::NotificationCenter() {
    Load();
    TakeDue();
    Phases().Poll.Add(this, &NotificationCenter::Poll);
}

void NotificationCenter::RegisterChannel(const NotificationChannel& channel) {
    channels[channel.id] = channel;
}

int NotificationCenter::Send(Notification notification, const std::string& channelId) {
    if (!channels.contains(channelId))
        throw std::invalid_argument("There is no notification channel \"" + channelId + "\"");
    if (notification.repeatInterval && *notification.repeatInterval <= TimeSpan())
        throw std::invalid_argument("A notification cannot repeat every " + notification.repeatInterval->ToString());
    scheduled[nextId] = std::move(notification);
    write.Request();
    return nextId++;
}

void NotificationCenter::Cancel(int id) {
    if (scheduled.erase(id))
        write.Request();
}

const std::string& NotificationCenter::LaunchIntentData() {
    return Application::Current().launchNotification;
}

void NotificationCenter::Load() {
    StoredSchedule stored;
    try {
        if (Files::Exists(StoredSchedule::File()))
            stored = FromJson<StoredSchedule>(Files::ReadText(StoredSchedule::File()));
    } catch (const std::exception& error) {
        Log::Warning("The notification schedule is damaged and starts anew: " + std::string(error.what()));
    }
    for (StoredNotification& entry : stored.scheduled)
        scheduled[entry.id] = std::move(entry.notification);

    // The game may still hold identifiers of a schedule that was lost, so a new one does not count from 1.
    constexpr int LAST_START = std::numeric_limits<int>::max() / 2;
    const bool isUsable = stored.nextId > 0 && stored.nextId < LAST_START + LAST_START / 2;
    nextId = isUsable ? stored.nextId : Random::Range(1, LAST_START);
}

void NotificationCenter::Save() const {
    StoredSchedule stored{.nextId = nextId};
    for (const auto& [id, notification] : scheduled)
        stored.scheduled.push_back({id, notification});
    try {
        Files::Write(StoredSchedule::File(), ToJson(stored));
    } catch (const FileError& error) {
        Log::Error(error.what());
    }
}

void NotificationCenter::Poll() {
    if (Clock::Current().Monotonic() < nextPoll)
        return;
    nextPoll = Clock::Current().Monotonic() + TimeSpan::FromSeconds(1);
    for (Notification& notification : TakeDue()) {
        ShowOnDesktop(notification);
        Remember(shown, std::move(notification));
    }
}

std::vector<Notification> NotificationCenter::TakeDue() {
    const DateTime now = DateTime::Now();
    std::vector<Notification> due;
    for (auto next = scheduled.begin(); next != scheduled.end();) {
        const auto entry = next++;
        Notification& notification = entry->second;
        if (notification.fireTime > now)
            continue;
        due.push_back(notification);
        if (const std::optional<DateTime> repeat = NextRepeat(notification, now))
            notification.fireTime = *repeat;
        else
            scheduled.erase(entry);
        write.Request();
    }
    return due;
}

} // namespace Platform
