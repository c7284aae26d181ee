#pragma once

#include "Platform/Runtime/CoalescedWrite.h"
#include "Platform/Runtime/DateTime.h"
#include "Platform/Runtime/Global.h"

#include <deque>
#include <map>
#include <optional>
#include <string>

namespace Platform {

struct NotificationChannel {
    enum class Importance { Lowest = 1, Low, Default, High };
    enum class Visibility { Secret = -1, Private, Public };

    std::string id;
    std::string name;
    std::string description;
    Importance importance = Importance::Default;
    Visibility lockScreenVisibility = Visibility::Private;
};

struct Notification {
    std::string title;
    std::string text;
    std::string smallIcon; ///< The path of an image resource.
    std::string largeIcon;
    DateTime fireTime; ///< On the local clock.
    std::optional<TimeSpan> repeatInterval;
    std::string intentData; ///< What the program is told if this notification opens it.
};

/// Local notifications. The schedule is kept in the data folder; what falls due while the program runs is shown on the
/// desktop, and what fell due while it was closed is passed over.
class NotificationCenter : public Tracked {
public:
    static NotificationCenter& Current() { return Global<NotificationCenter>(); }

    NotificationCenter();

    /// Replaces a channel of the same id.
    void RegisterChannel(const NotificationChannel& channel);
    [[nodiscard]] const std::map<std::string, NotificationChannel>& Channels() const { return channels; }

    /// Returns an identifier that this installation has never given before. Throws std::invalid_argument for an unknown
    /// channel, or an interval that is not positive.
    int Send(Notification notification, const std::string& channelId);
    /// An unknown identifier is ignored.
    void Cancel(int id);
    [[nodiscard]] const std::map<int, Notification>& Scheduled() const { return scheduled; }

    /// The intent data of the notification that opened the program; empty if none did.
    static const std::string& LaunchIntentData();

    std::deque<Notification> shown;

private:
    void Load();
    void Save() const;
    void Poll();
    /// Takes out what is due, or moves it to its next repeat, and returns it.
    std::vector<Notification> TakeDue();

    std::map<std::string, NotificationChannel> channels;
    std::map<int, Notification> scheduled;
    int nextId = 0;
    TimeSpan nextPoll;
    CoalescedWrite write{{this, &NotificationCenter::Save}};
};

} // namespace Platform
