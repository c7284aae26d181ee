#include "Core/Game/Notifications/NotificationPayload.h"
#include "Playthroughs/Journeys/Journey.h"

#include <gmock/gmock.h>

namespace Testing {
namespace {

using namespace Platform;
using Game::Notifications::NotificationPayload;

constexpr int FIRST_DAILY = 201, FIRST_EPISODE = 301, FOX = 109;

void ExpectClosedEpisode(Journey& game, int page, std::string_view title) {
    game.TapTile(page);
    ASSERT_TRUE(game.SoonSees(title));
    game.Press("CloseStoryDialog");
    game.StepSeconds(1);
    EXPECT_TRUE(game.IsInMenu());
}

void RestartFrom(Journey& game, const NotificationPayload& notification) {
    game.Restart();
    Application::Current().launchNotification = notification.ToJSON();
}

TEST(NextDay, BringsAnotherDailyPictureAndTheStreak) {
    Journey game;
    game.Arrive({"Accept"});
    ASSERT_EQ(game.FirstTile(), FIRST_DAILY);
    EXPECT_TRUE(game.Sees("15 Mar"));
    EXPECT_FALSE(game.FindTile(FIRST_DAILY + 1));
    game.ColorPage(FIRST_DAILY);

    game.ComeBack();
    EXPECT_EQ(game.FirstTile(), FIRST_DAILY);
    EXPECT_FALSE(game.Sees("15 Mar")) << "a finished one counts down to the next";

    game.ComeBack(1);
    EXPECT_EQ(game.FirstTile(), FIRST_DAILY + 1);
    EXPECT_TRUE(game.Sees("16 Mar"));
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
    ExpectClosedEpisode(game, FIRST_EPISODE + 2, "One step at a time");
    game.OpenTile(FIRST_EPISODE + 1);
    EXPECT_EQ(game.Picture().page, FIRST_EPISODE + 1);
}

TEST(NextDay, ComesToAGameThatWasLeftRunning) {
    Journey game;
    game.Arrive({"Accept"});
    game.Pause();
    game.GameClock().Advance(TimeSpan::FromHours(25));
    game.Resume();
    game.Step(2);
    game.Arrive();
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
    game.StepSeconds(2);
    EXPECT_TRUE(game.IsInMenu());
}

TEST(StartFromNotification, EndsInTheGalleryIfThereIsNothingToOpen) {
    Journey game;
    game.Arrive({"Accept"});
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
