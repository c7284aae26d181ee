#include "Core/Audio/MusicManager.h"
#include "Core/Game/SceneService.h"
#include "Platform/Scene/Scene.h"
#include "Platform/Toolkit/CanvasGroup.h"
#include "SharedUI/Progress/ProgressBarCategory.h"
#include "SharedUI/Startup/OrvantiStartupAnimation.h"
#include "Support/App/TestGame.h"
#include "Support/Platform/RecordingAudio.h"

#include <gmock/gmock.h>

namespace App {
namespace {

using namespace Platform;

TEST(StartScreen, PlaysTheLogoToItsEndBeforeTheMusicAndTheMenu) {
    Testing::TestGame game;
    const auto& audio = Testing::RecordingAudio::Install();
    game.Step();
    const Handle<UI::Startup::OrvantiStartupAnimation> logo = Scene::FindFirst<UI::Startup::OrvantiStartupAnimation>();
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

    ASSERT_TRUE(game.StepUntil([] { return Scene::ActiveIndex() == Game::SceneService::MENU_SCENE_INDEX; }));
    EXPECT_TRUE(Audio::MusicManager::Instance()->Playing);
}

} // namespace
} // namespace App
