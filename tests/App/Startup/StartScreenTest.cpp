/*
 * Runs the whole game from its first frame to the menu and checks what the start screen shows,
 * plays and waits for. The tests advance time themselves and read the active scene, and most of
 * the way is shared through ReachMenu. The first start ends at the terms, so tests that need the
 * menu itself press Accept first.
 */
#include "App/Startup/ApplicationLoader.h"
#include "Core/Audio/MusicManager.h"
#include "Core/Game/GameManager.h"
#include "Core/Game/SceneService.h"
#include "Platform/Scene/Scene.h"
#include "Platform/Toolkit/CanvasGroup.h"
#include "SharedUI/Progress/ProgressBarCategory.h"
#include "SharedUI/Startup/OrvantiStartupAnimation.h"
#include "Support/App/TestGame.h"
#include "Support/Platform/Interface.h"
#include "Support/Platform/RecordingAudio.h"

#include <gmock/gmock.h>

namespace App {
namespace {

using namespace Platform;

// A failed ASSERT leaves only this helper, not the test that called it, so the checks after it
// still run.
void ReachMenu(Testing::TestGame& game) {
    ASSERT_TRUE(game.StepUntil([] { return Scene::ActiveIndex() == Game::SceneService::MENU_SCENE_INDEX; }));
    game.Step(5);
}

TEST(StartScreen, PlaysTheLogoToItsEndBeforeTheMusicAndTheMenu) {
    Testing::TestGame game;
    // Installed before the first frame, so that the logo's sound is caught.
    const auto& audio = Testing::RecordingAudio::Install();
    game.Step();
    const Handle<UI::Startup::OrvantiStartupAnimation> logo = Scene::FindFirst<UI::Startup::OrvantiStartupAnimation>();
    // Each call goes on from where the last one stopped, so the four samples lie at about 0.4, 1,
    // 3 and 4.3 seconds.
    const auto opacitiesAfter = [&](float seconds) {
        game.StepSeconds(seconds);
        return std::array{logo->Logo->Alpha(), logo->Label->Alpha(), logo->Spinner->Alpha()};
    };
    const auto between = testing::AllOf(testing::Gt(0), testing::Lt(1));

    EXPECT_THAT(opacitiesAfter(0.4f), testing::ElementsAre(0, 0, 0));
    EXPECT_THAT(opacitiesAfter(0.6f), testing::ElementsAre(between, 0, 0));
    EXPECT_THAT(opacitiesAfter(2), testing::ElementsAre(1, 1, 0));
    EXPECT_THAT(opacitiesAfter(1.3f), testing::ElementsAre(between, 0, 1));
    EXPECT_THAT(audio.Names(), testing::ElementsAre("Logo"));
    EXPECT_GT(Scene::FindFirst<UI::ProgressBarCategory>()->progressBar->FillAmount(), 0);

    ReachMenu(game);
    EXPECT_TRUE(Audio::MusicManager::Instance()->Playing);
}

TEST(StartScreen, WithoutTheLogoWaitsOnlyForWhatItAsks) {
    // A frame for the scene, one for each of the six packaged documents asked in turn, one to see that the update,
    // which runs apart so that it can outlast the start scene, is over, and four steps that wait a frame each by
    // design.
    constexpr int FRAMES_TO_MENU = 12;
    Testing::TestGame game;
    // Takes the animation away as soon as the scene is loaded, before the loader gets to play it.
    Scene::Loaded().Add(&game, [](const std::string& /*scene*/) {
        if (auto* loader = Scene::FindFirst<ApplicationSupport::ApplicationLoader>())
            loader->StartupAnimation = nullptr;
    });
    int frames = 0;
    // The limit of 100 turns a start that never ends into a failed check.
    for (; Scene::ActiveIndex() != Game::SceneService::MENU_SCENE_INDEX && frames < 100; ++frames)
        game.Step();
    EXPECT_LE(frames, FRAMES_TO_MENU);
}

TEST(StartScreen, LeadsToTheTermsOnlyAtTheFirstStart) {
    Testing::TestGame game;
    ReachMenu(game);
    Testing::Press(game, "Accept");
    // The restart keeps the stored data, and with it the accepted terms.
    game.Restart();
    ReachMenu(game);
    EXPECT_FALSE(Testing::IsShown("Accept"));
}

TEST(StartScreen, IsPassedAgainWithoutTheLogoAfterContentFailedToLoad) {
    Testing::TestGame game;
    ReachMenu(game);
    Testing::Press(game, "Accept");
    Game::GameManager::OnContentLoadingFailed();
    game.Step();

    std::vector<std::string> scenes;
    // Added only after the failure, so the list holds just the scenes that Retry leads through.
    Scene::Loaded().Add(&game, [&](const std::string& name) { scenes.push_back(name); });
    Testing::Press(game, "Retry");
    // Three seconds would not be enough with the logo, which is still fading after 4.3 seconds in
    // the first test.
    game.StepSeconds(3);
    EXPECT_THAT(scenes, testing::ElementsAre("Start", "Menu"));
}

} // namespace
} // namespace App
