/*
 * Checks what ends up in the platform's notification schedule after a content update, and how the
 * configuration and the launch payload are read. Most tests add pages with release dates, set a
 * configuration or keep the defaults, run UpdateSchedule and compare its text lines. Times in
 * those lines are local, and dates fall in March 2024. Tests that fetch a configuration do so
 * through a local server and wait for the callback.
 */
#include "Core/ApplicationSupport/NotificationManager.h"
#include "Core/Game/Notifications/NotificationConfigServices.h"
#include "Platform/Assets/ImageCodecs.h"
#include "Platform/Device/NotificationCenter.h"
#include "Platform/Runtime/Format.h"
#include "Platform/Storage/SettingsStore.h"
#include "Support/Core/TestCore.h"
#include "Support/Platform/LoopbackServer.h"

#include <gmock/gmock.h>

namespace {

using namespace Platform;
using ApplicationSupport::NotificationManager;
using Game::Notifications::NotificationConfigServices;
using testing::ElementsAre;
using Testing::TestCore;

/// Runs the notification steps of a content update, and describes the whole schedule.
std::vector<std::string> UpdateSchedule(TestCore& game) {
    RoutineGroup routines;
    const RoutineHandle authorization = routines.Start(NotificationManager::RequestAuthorization());
    // Scheduling comes after the permission request has finished, so frames are run until then.
    EXPECT_TRUE(game.StepUntil([&] { return authorization.IsDone(); }));
    NotificationManager::ScheduleNotifications();

    std::vector<std::string> schedule;
    // Entries come in order of their id, not of their time, which is why a later date can stand
    // before an earlier one in the expectations.
    for (const auto& [id, entry] : NotificationCenter::Current().Scheduled())
        schedule.push_back(Format("{0:dd HH:mm} {1}{2}", entry.fireTime, entry.title,
                                  entry.repeatInterval ? " every " + entry.repeatInterval->ToString() : ""));
    return schedule;
}

std::shared_ptr<Content::Page> AddPageReleasedOn(const TestCore& game, std::uint32_t id, int dayOfMarch) {
    const auto page = game.AddPage(id);
    page->AvailableFrom = DateTime(2024, 3, dayOfMarch);
    return page;
}

bool FetchConfigAndWait(TestCore& game) {
    bool done = false;
    NotificationConfigServices::Init(Unowned([&] { done = true; }));
    // Returns false if the callback never comes, so callers can tell a silent failure from a
    // finished fetch with a bad result.
    return game.StepUntil([&] { return done; });
}

constexpr const char* DAILY_ON_THE_16TH = "16 12:00 New daily image every 1.00:00:00";

TEST(Notifications, DefaultsFollowTheLocalCalendar) {
    // The hour is local. At 23:00 in zone -8 the UTC date is already the 16th, so counting by UTC
    // would shift the results by a day.
    for (const auto& [hour, zone] : {std::pair(23, -8), {9, 0}, {23, 14}}) {
        SCOPED_TRACE(zone);
        TestCore game({.reminderNotificationEnabled = true},
                      {.now = DateTime(2024, 3, 15, hour), .utcOffset = TimeSpan::FromHours(zone)});
        const auto today = AddPageReleasedOn(game, 1, 15);
        AddPageReleasedOn(game, 2, 16);
        AddPageReleasedOn(game, 3, 20);
        // The page released today gets no entry but is still marked as dealt with. The reminder
        // lies seven days ahead, on the 22nd.
        EXPECT_THAT(UpdateSchedule(game),
                    ElementsAre("20 09:00 New Pics are Waiting for YOU!", "16 09:00 New Pics are Waiting for YOU!",
                                "22 09:00 Time to rest!", DAILY_ON_THE_16TH));
        EXPECT_TRUE(today->notificationScheduled);
    }
}

TEST(Notifications, OnlyTheReminderMovesOnAtLaterUpdates) {
    TestCore game({.reminderNotificationEnabled = true}, {.now = DateTime(2024, 3, 15, 23, 59)});
    AddPageReleasedOn(game, 1, 20);
    UpdateSchedule(game);
    const std::string first = SettingsStore::Current().GetString("Reminder");

    // Crosses midnight, from 23:59 to 00:01 on the 16th. The reminder moves from the 22nd to the
    // 23rd under a new id, while the page and the daily image keep their entries.
    game.GameClock().Advance(TimeSpan::FromMinutes(2));
    const auto expected = ElementsAre(testing::StartsWith("20 09:00"), DAILY_ON_THE_16TH, "23 09:00 Time to rest!");
    EXPECT_THAT(UpdateSchedule(game), expected);
    // The new reminder is appended to the stored text after a bar, and the earlier part stays as
    // it was.
    EXPECT_THAT(SettingsStore::Current().GetString("Reminder"), testing::StartsWith(first + "|"));

    // Saves the pages' notificationScheduled flags. Without them the restarted game would not know
    // that page 1 has its entry.
    Content::Library::Save(Content::Shelf::Pages);
    game.Restart();
    EXPECT_THAT(UpdateSchedule(game), expected);
}

TEST(Notifications, ConfigurationGivesTextsTimesAndPayloads) {
    TestCore game({.reminderNotificationEnabled = true});
    for (const std::uint32_t id : {7, 8, 9})
        AddPageReleasedOn(game, id, 16);
    // Of two entries for page 7 the later one counts. The default time "abc" cannot be read, so
    // pages 8 and 9 keep 09:00. The reminder adds up from the 15th: one day of period plus 2 days
    // and 8 hours gives the 18th at 08:00, and a plain "3" means three days.
    NotificationConfigServices::ParseJSONConfig(R"({
        "defaultValue": {"title": "Any", "time": "abc"},
        "notifications": [{"id": 7, "title": "Old"}, {"id": 7, "title": "Own", "time": "18:30", "instantOpen": true}],
        "reminderNotifications": [
            {"period": 1, "reminderNotificationProperties": {"title": "Back", "time": "2.08:00:00", "repeatInterval": "3"}}]})");

    EXPECT_THAT(UpdateSchedule(game), ElementsAre("16 09:00 Any", "16 09:00 Any", "16 18:30 Own",
                                                  "18 08:00 Back every 3.00:00:00", DAILY_ON_THE_16TH));
    std::vector<std::string> payloads;
    // The first three entries are the page notifications, from page 9 down to page 7.
    for (const auto& [id, entry] : NotificationCenter::Current().Scheduled() | std::views::take(3))
        payloads.push_back(entry.intentData);
    EXPECT_THAT(payloads,
                ElementsAre(R"({"OpenImmediately":false,"PageId":9})", R"({"OpenImmediately":false,"PageId":8})",
                            R"({"OpenImmediately":true,"PageId":7})"));
}

TEST(Notifications, ImpossibleEntriesAreSkippedAndTheRestScheduled) {
    TestCore game({.reminderNotificationEnabled = true});
    AddPageReleasedOn(game, 1, 16);
    // 9000000 days and a period of 4294967295 days both lie beyond the last date that can be
    // represented, so these entries are dropped without an exception. An unreadable repeat
    // interval does log one. The third reminder still gets its place on the 17th.
    NotificationConfigServices::ParseJSONConfig(R"({"defaultValue": {"time": "9000000"}, "reminderNotifications": [
        {"period": 4294967295}, {"period": 1, "reminderNotificationProperties": {"repeatInterval": "abc"}},
        {"period": 2, "reminderNotificationProperties": {"title": "Sound"}}]})");
    EXPECT_THAT(UpdateSchedule(game), ElementsAre("17 09:00 Sound", DAILY_ON_THE_16TH));
    EXPECT_THAT(game.log.TakeExceptions(), ElementsAre(testing::HasSubstr("abc")));
}

TEST(Notifications, BadAnswerKeepsThePreviousConfigurationAcrossRestarts) {
    Testing::LoopbackServer server;
    TestCore game({.notificationConfigUrl = server.Url("/n.json")});
    // Nothing is served at this path yet. The fetch must call back all the same and leave no
    // configuration.
    ASSERT_TRUE(FetchConfigAndWait(game));
    EXPECT_FALSE(NotificationManager::HasConfig());

    server.Serve("/n.json", R"({"defaultValue": {"title": "Good"}})");
    ASSERT_TRUE(FetchConfigAndWait(game));
    for (const char* rubbish : {"", "null", "<html>", R"({"notifications": 1})"}) {
        server.Serve("/n.json", rubbish);
        // Restarting before each fetch clears the memory, so the title "Good" has to come from
        // storage. It also shows that the previous bad answer was not stored over it.
        game.Restart();
        ASSERT_TRUE(FetchConfigAndWait(game));
        EXPECT_EQ(NotificationConfigServices::Configuration().value().Default.Title, "Good") << rubbish;
        EXPECT_EQ(game.log.TakeExceptions().size(), 1u);
    }
    // Reminders are off in these settings.
    EXPECT_THAT(UpdateSchedule(game), ElementsAre(DAILY_ON_THE_16TH));
}

TEST(Notifications, UnusableConfigurationUrlStillCallsBack) {
    TestCore game({.notificationConfigUrl = "relative.json"});
    EXPECT_TRUE(FetchConfigAndWait(game));
    EXPECT_EQ(game.log.Count("FetchConfig error"), 1);
}

TEST(Notifications, LaunchPayloadIsReadOnce) {
    TestCore game;
    // An empty text means no payload and is no error, a broken one is logged, and page 0 is a
    // valid page, not a missing one.
    for (const auto& [text, pageId] :
         {std::pair("", -1), {"{", -1}, {R"({"PageId":0})", 0}, {R"({"OpenImmediately":true,"PageId":42})", 42}}) {
        Application::Current().launchNotification = text;
        game.Restart();
        EXPECT_EQ(NotificationManager::HasNotificationPayload(), pageId >= 0) << text;
        // Changed after the first question was answered. The payload read below must still be the
        // one from the launch.
        Application::Current().launchNotification = R"({"PageId":1})";
        const auto& payload = NotificationManager::LastNotificationPayload();
        EXPECT_EQ(payload ? int(payload->PageId) : -1, pageId);
    }
    // Counted over all four starts: the broken text is reported once, although the payload was
    // asked for twice.
    EXPECT_EQ(game.log.TakeExceptions().size(), 1u);
}

TEST(Notifications, ImageLoadsThroughTheSharedTextures) {
    TestCore game;
    game.WriteFile("site/n.png", AsText(EncodePng(Bitmap(1, 1))));
    const Game::Notifications::NotificationProperties entry{.ImagePath = "https://packaged.invalid/n.png"};
    bool loaded = false;
    entry.LoadImage(Unowned([&] { loaded = true; }));
    ASSERT_TRUE(game.StepUntil([&] { return loaded; }));
    // Released after loading has finished. The log line with owners=0 shows that this entry held
    // the one claim on the texture.
    entry.UnloadImage();
    EXPECT_EQ(game.log.Count("id=0 force=False owners=0"), 1);
}

} // namespace
