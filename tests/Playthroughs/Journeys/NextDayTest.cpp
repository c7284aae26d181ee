/*
 * Covers what changes when time passes or when the game is started from a notification. The first
 * tests move the clock by a day, with the game closed or in the background, and look for the next
 * daily picture, the streak and the next episode. The others hand a notification to a fresh start
 * or a restart and check whether a picture or the gallery comes first. Log lines are counted where
 * the screen alone cannot tell how often something ran.
 */
#include "Core/Game/GameFeature.h"
#include "Core/Game/GameManager.h"
#include "Core/Game/Notifications/NotificationPayload.h"
#include "Platform/Device/MobileAds.h"
#include "Playthroughs/Journeys/Journey.h"

#include <gmock/gmock.h>

namespace Testing {
namespace {

using namespace Platform;
using Game::Notifications::NotificationPayload;

constexpr int FIRST_DAILY = 201, FIRST_EPISODE = 301, FOX = 109;

// A closed episode answers a tap with a dialog instead of the picture. The title tells why it is
// closed, so the tests can tell an unfinished predecessor from one that has to wait for another
// day.
void ExpectClosedEpisode(Journey& game, int page, std::string_view title) {
    game.TapTile(page);
    ASSERT_TRUE(game.SoonSees(title));
    game.Press("CloseStoryDialog");
    game.StepSeconds(1);
    EXPECT_TRUE(game.IsInMenu());
}

void RestartFrom(Journey& game, const NotificationPayload& notification) {
    game.Restart();
    // Set after the restart, so that it goes to the application of the new run, and before any
    // further frame is stepped, so that the start finds it.
    Application::Current().launchNotification = notification.ToJSON();
}

const std::string OPEN_FOX = NotificationPayload{.OpenImmediately = true, .PageId = FOX}.ToJSON();

/// Whether an ad of any kind, or the attribution, has started.
bool AnyAdOrAttribution(Journey& game) {
    // The log is searched as well, since a service can start without showing anything.
    return game.Sees("CloseAd") || game.Sees("CloseCreative") || game.Sees("AdBanner") ||
           MobileAds::Current().initialized || game.log.Count("AdsController.Init") > 0 ||
           game.log.Count("AppsFlyerManager.Init") > 0;
}

TEST(NextDay, BringsAnotherDailyPictureAndTheStreak) {
    Journey game;
    game.Arrive({"Accept"});
    ASSERT_EQ(game.FirstTile(), FIRST_DAILY);
    EXPECT_TRUE(game.Sees("15 Mar"));
    EXPECT_FALSE(game.FindTile(FIRST_DAILY + 1));
    game.ColorPage(FIRST_DAILY);

    game.ComeBack();
    // Finishing the picture does not bring the next one: on the same day it stays in first place.
    EXPECT_EQ(game.FirstTile(), FIRST_DAILY);
    EXPECT_FALSE(game.Sees("15 Mar")) << "a finished one counts down to the next";

    game.ComeBack(1);
    EXPECT_EQ(game.FirstTile(), FIRST_DAILY + 1);
    EXPECT_TRUE(game.Sees("16 Mar"));
    // The restart on the same day did not count: days 15 and 16 make 2.
    EXPECT_TRUE(game.SoonSees("Days in a row: 2"));
    game.OpenTile(FIRST_DAILY + 1);
    EXPECT_THAT(game.Picture().materials, testing::Each(0));
}

TEST(NextDay, OpensOneMoreEpisodeOfTheStory) {
    Journey game;
    game.Arrive({"Accept"});
    game.OpenBook("Stories");
    ExpectClosedEpisode(game, FIRST_EPISODE + 1, "One step at a time");
    game.ColorPage(FIRST_EPISODE);
    ExpectClosedEpisode(game, FIRST_EPISODE + 1, "To be continued");

    game.ComeBack(1);
    game.OpenBook("Stories");
    // The third episode stays closed because the second, though open by now, is not finished.
    ExpectClosedEpisode(game, FIRST_EPISODE + 2, "One step at a time");
    game.OpenTile(FIRST_EPISODE + 1);
    EXPECT_EQ(game.Picture().page, FIRST_EPISODE + 1);
}

/// The game stays in the background for more than a day, and the player returns to it.
void ReturnAfterADay(Journey& game) {
    game.Pause();
    // 25 hours lead past midnight whatever the time of day was.
    game.GameClock().Advance(TimeSpan::FromHours(25));
    game.Resume();
    game.Step(2);
    game.Arrive();
}

TEST(NextDay, ComesToAGameThatWasLeftRunning) {
    Journey game;
    game.Arrive({"Accept"});
    ReturnAfterADay(game);
    EXPECT_EQ(game.FirstTile(), FIRST_DAILY + 1);
    game.OpenTile(FIRST_DAILY + 1);
}

TEST(StartFromNotification, OpensItsPictureOnceAndThenLeadsToTheGallery) {
    Journey game;
    game.Arrive({"Accept"});
    RestartFrom(game, {.OpenImmediately = true, .PageId = FOX});
    game.WaitForPicture();
    EXPECT_EQ(game.Picture().page, FOX);

    game.Leave();
    game.OpenBook("Cozy");
    // Gives the game two seconds in which it could open the picture again, had the notification
    // not been used up.
    game.StepSeconds(2);
    EXPECT_TRUE(game.IsInMenu());
}

TEST(StartFromNotification, OnAFreshStartThePictureComesFirstAndTheQuestionsInTheGallery) {
    struct Row {
        std::filesystem::path settings;
        std::vector<std::string_view> answers;
    };
    // An empty settings path stands for the default settings, which ask one question; the settings
    // with ads ask two.
    for (const auto& [settings, answers] :
         {Row{{}, {"Accept"}}, Row{TestGame::SettingsWithAds(), {"AgeYes", "Consent"}}}) {
        SCOPED_TRACE(settings);
        Journey game({.settings = settings, .notification = OPEN_FOX});
        for (int launch = 0; launch < 2; ++launch) {
            // The first time the player quits at the first question, and a notification brings them back.
            if (launch == 1)
                RestartFrom(game, {.OpenImmediately = true, .PageId = FOX});
            game.WaitForPicture();
            EXPECT_EQ(game.Picture().page, FOX);
            game.StepSeconds(1);
            EXPECT_FALSE(AnyAdOrAttribution(game));

            game.Press("Back");
            game.WaitForMenu();
            // The question is seen but not answered, so the second launch meets it again.
            EXPECT_TRUE(game.SoonSees(answers.front()));
            EXPECT_FALSE(Journey::CanPress("Settings"));
            EXPECT_FALSE(AnyAdOrAttribution(game));
        }
        for (const std::string_view answer : answers)
            game.Arrive({answer});
        EXPECT_TRUE(Journey::CanPress("Settings"));
        EXPECT_TRUE(Game::GameFeature::UserProperties().TermsOfUseAccepted());
        EXPECT_EQ(game.log.Count("AdsController.Init"), 1);
        // Attribution starts with the ad settings alone: the comparison gives 0 for the empty path
        // and 1 for the other.
        EXPECT_EQ(game.log.Count("AppsFlyerManager.Init: user id"), int(!settings.empty()));
    }
}

TEST(StartFromNotification, LaterVisitsToTheStartLeadToTheGallery) {
    Journey game({.notification = OPEN_FOX});
    game.WaitForPicture();
    game.Leave();
    game.Arrive({"Accept"});

    ReturnAfterADay(game);
    EXPECT_TRUE(game.IsInMenu()) << "the content update came back to the gallery";

    Game::GameManager::GoToStartScene(); // as the retry of the no-connection window does
    game.Arrive();
    game.StepSeconds(2);
    EXPECT_TRUE(game.IsInMenu());
    // The three are the launch, the return after a day and the explicit call above.
    EXPECT_EQ(game.log.Count("s to Startup"), 3);
}

TEST(StartFromNotification, EndsInTheGalleryIfThereIsNothingToOpen) {
    Journey game;
    game.Arrive({"Accept"});
    // The first payload names a real page but does not ask to open it; the second asks for a page
    // that the library does not have.
    for (const NotificationPayload payload : {NotificationPayload{.OpenImmediately = false, .PageId = FOX},
                                              NotificationPayload{.OpenImmediately = true, .PageId = 9999}}) {
        RestartFrom(game, payload);
        game.Arrive();
        game.StepSeconds(2);
        EXPECT_TRUE(game.IsInMenu()) << payload.ToJSON();
    }
}

} // namespace
} // namespace Testing
