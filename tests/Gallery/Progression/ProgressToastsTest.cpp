/*
 * Raises the events of finished deeds and reads the toasts that follow in a menu scene built from
 * the toast layout alone. The constructor prepares the lists, the scene, the achievements and a
 * running week, in that order. Tests then raise several events without stepping in between, so the
 * toasts have to queue up, and Shown steps through the queue and returns the texts in their order.
 */
#include "Gallery/Progression/ProgressToasts.h"

#include "Coloring/Capture/ImageCaptureMaster.h"
#include "Core/Game/GameManager.h"
#include "Core/Game/SceneService.h"
#include "Core/Saves/ImageStateManager.h"
#include "Foundation/Utility/Time.h"
#include "Gallery/Achievements/AchievementsSystem.h"
#include "Gallery/Challenges/WeeklyChallengesSystem.h"
#include "Gallery/Layout/ProgressLayout.h"
#include "SharedUI/Layout/Toasts.h"
#include "Support/Core/TestCore.h"
#include "Support/Platform/Interface.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace UI {
namespace {

using namespace Platform;
using ColoringBook::Saves::ImageStateManager;
using testing::ElementsAre;
using Utility::Sharing::ImageCaptureMaster;

/// A menu with the toasts of both, an achievement of restarted pictures with the thresholds 1, 2, 3, and a week whose
/// challenges are one saved picture and one shared one.
class ProgressToasts : public testing::Test {
protected:
    ProgressToasts() {
        // These texts do not pass through fmt, so {0} reaches the game as it stands and is filled
        // with the threshold later.
        game.WriteFile("resources/Achievements/AchievementsList.json", R"({"achievements":[{"type":4,
            "levelValues":[1,2,3],"experienceRewardValues":[0,0,0],"toastDescription":"{0} started again"}]})");
        game.WriteFile("resources/Challenges/WeeklyChallengesList.json", R"({
            "mainChallenges":[{"type":7,"challengeValue":1,"description":"Save {0}"}],
            "additionChallenges":[{"type":9,"challengeValue":1,"description":"Share {0}"}]})");
        game.SetScene(Game::SceneService::MENU_SCENE_INDEX,
                      [](Node& root) { MainMenu::BuildProgressToasts(BuildToasts(root)); });
        game.LoadScene(Game::SceneService::MENU_SCENE_INDEX);

        Achievements::AchievementsSystem::Instance()->Init();
        auto& weeks = *Challenges::WeeklyChallengesSystem::Instance();
        const std::int64_t now = ::Utility::Time::UnixTimeNow();
        weeks.LoadConfig(fmt::format(R"([{{"Id":1,"StartChallengeTime":{},"FinishChallengeTime":{},"ContentId":9}}])",
                                     now - 10, now + 100000));
        weeks.Init();
        game.Step();
        Game::GameManager::Events().ContentCheckCompleted.Raise();
    }

    /// What the toasts say, a second apart, until none is left.
    std::vector<std::string> Shown() {
        std::vector<std::string> texts;
        for (int second = 0; second < 30; ++second) {
            game.StepSeconds(1);
            // A text is noted when it differs from the last one, and a missing item counts as
            // empty. The readings A, A, empty, A thus become A, empty, A, and removing the empty
            // ones leaves A twice, so a repeated toast is kept apart from one that merely stays
            // up.
            if (const std::string text = Testing::FindItem("Description").value_or(InterfaceItem()).text;
                texts.empty() || texts.back() != text)
                texts.push_back(text);
        }
        std::erase(texts, "");
        return texts;
    }

    // The event alone is enough for the count; no picture has to be open.
    static void Restart() { ImageStateManager::OnImageReset().Raise(); }

    Testing::TestCore game{{.levelSystemEnabled = true}};
};

TEST_F(ProgressToasts, EachLevelHasATurnAndTellsTheThresholdItReached) {
    Restart();
    Restart();
    Restart();
    // All three restarts have happened before the first toast is read, so a toast that told the
    // current count would say 3 each time.
    EXPECT_THAT(Shown(), ElementsAre("1 started again", "2 started again", "3 started again"));
}

TEST_F(ProgressToasts, ChallengesCompletedTogetherShareOneTurn) {
    ImageCaptureMaster::OnImageSaveGallery().Raise();
    Restart();
    ImageCaptureMaster::OnImageShared().Raise();
    // The share is raised last but shown second, because it joins the turn already waiting for the
    // save and so comes before the restart.
    EXPECT_THAT(Shown(), ElementsAre("Save 1", "Share 1", "1 started again"));
}

} // namespace
} // namespace UI
