/*
 * Checks when scheduled notifications are shown, how they repeat and what survives a restart. The
 * fixture sends them relative to the current time, moves the game clock and takes one step, in
 * which the center shows what has fallen due. The schedule is kept in a file below the engine's
 * data folder, which one test replaces with damaged text.
 */
#include "Platform/Device/NotificationCenter.h"

#include "Platform/Device/Launcher.h"
#include "Support/Platform/TestEngine.h"

#include <gmock/gmock.h>

namespace {

using namespace Platform;
using testing::ElementsAre;

class NotificationSchedule : public testing::Test {
protected:
    // Fetched anew on each use, since a restart of the engine may replace the center.
    static NotificationCenter& Center() { return NotificationCenter::Current(); }

    static int Send(std::string title, double inHours, std::optional<TimeSpan> repeat = {}) {
        // Sending to an unregistered channel throws, so the channel is registered first, also
        // after a restart.
        Center().RegisterChannel({.id = "0"});
        const DateTime time = DateTime::Now() + TimeSpan::FromHours(inHours);
        return Center().Send({.title = std::move(title), .text = "text", .fireTime = time, .repeatInterval = repeat},
                             "0");
    }

    /// The titles shown in that time.
    std::vector<std::string> PassHours(double hours) {
        Center().shown.clear();
        engine.GameClock().Advance(TimeSpan::FromHours(hours));
        // One step for the whole span, so several notifications, or several repeats of one, can be
        // overdue at once.
        engine.Step();
        std::vector<std::string> titles;
        for (const Notification& notification : Center().shown)
            titles.push_back(notification.title);
        return titles;
    }

    Testing::TestEngine engine;
};

TEST_F(NotificationSchedule, ShowsWhatFallsDueAndRepeatsWithoutCatchingUp) {
    Send("--once", 1);
    Center().Cancel(Send("cancelled", 1));
    const int daily = Send("daily", 2, TimeSpan::FromDays(1));

    EXPECT_THAT(PassHours(0.9), ElementsAre());
    EXPECT_THAT(PassHours(0.2), ElementsAre("--once"));
    // The "--" keeps a title that begins with dashes from being read as an option.
    EXPECT_THAT(Launcher::Current().commands,
                ElementsAre(ElementsAre("notify-send", testing::_, "--", "--once", "text")));
    // Due at hours 2, 26 and 50 of the 73.1 that have passed, yet shown once. The next time is
    // hour 74, which is 14:00 three days after the noon start.
    EXPECT_THAT(PassHours(72), ElementsAre("daily"));
    EXPECT_EQ(Center().Scheduled().at(daily).fireTime, DateTime(2024, 3, 18, 14));
}

TEST_F(NotificationSchedule, SurvivesARestartButNothingFiresWhileClosed) {
    Send("missed", 1);
    Send("daily", 2, TimeSpan::FromDays(1));
    Send("later", 10);
    const int last = Send("cancelled", 10);
    Center().Cancel(last);

    // At hour 5 "missed" and the first "daily" are past and stay unshown; "daily" moves on to hour
    // 26.
    engine.Restart([&] { engine.GameClock().Advance(TimeSpan::FromHours(5)); });
    EXPECT_THAT(PassHours(1), ElementsAre());
    // Now at hour 27. The list does not go by due time: "later" was due at hour 10.
    EXPECT_THAT(PassHours(21), ElementsAre("daily", "later"));
    // Even the identifier of a cancelled notification is not given out again.
    EXPECT_GT(Send("new", 1), last);
}

TEST_F(NotificationSchedule, DamagedFileStartsAnewWithOtherIdentifiers) {
    const int first = Send("lost", 1);
    // Empty, cut short, an impossible time, and a next identifier at the top of the int range,
    // from which counting on would overflow.
    for (const char* text : {"", "[", R"({"scheduled":[{"fireTime":-1}]})", R"({"nextId":2147483647})"}) {
        engine.Restart([&] { engine.WriteFile("data/.notifications.json", text); });
        EXPECT_TRUE(Center().Scheduled().empty()) << text;
        EXPECT_NE(Send("new", 1), first) << text;
    }
}

TEST_F(NotificationSchedule, RefusesWhatCouldNotBeDelivered) {
    EXPECT_THROW(Center().Send({}, "unknown"), std::invalid_argument);
    // A repeat after no time at all would never move on to a later date.
    EXPECT_THROW(Send("always", 1, TimeSpan()), std::invalid_argument);
}

} // namespace
