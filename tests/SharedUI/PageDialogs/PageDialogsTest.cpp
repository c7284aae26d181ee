/*
 * Raises the game's dialog events in the menu and checks what the dialogs then show and which
 * preview images they keep loaded. The loader is asked about previews by the dialog's instance id,
 * and the story dialogs are judged by their texts and by whether the menu beneath can be pressed.
 */
#include "Core/Game/GameManager.h"
#include "Platform/Toolkit/Drawing/ImageBox.h"
#include "SharedUI/PageDialogs/ImagePreviewDialogBehaviour.h"
#include "Support/SharedUI/TestPopups.h"

#include <gtest/gtest.h>

namespace UI {
namespace {

using namespace Platform;
using Content::Resource::VeshResourceLoader;
using Game::GameManager;
using Testing::IsShown;
using Testing::TestPopups;

TEST(LockedPictureDialog, HoldsOnlyTheLatestPreviewAndLetsItGoWithTheMenu) {
    TestPopups game;
    const auto first = game.AddPage(1);
    const auto second = game.AddPage(2);
    game.ReturnToMenu();

    GameManager::Events().PreviewRequested.Raise(first);
    const auto& dialog = *Scene::FindFirst<ImagePreviewDialogBehaviour>();
    // The id is copied into the lambda, so it can still be asked about after the menu, and the
    // dialog with it, has gone.
    const auto holds = [id = dialog.InstanceId()](const std::shared_ptr<Content::Page>& page) {
        return VeshResourceLoader::IsResourceUsed(id, *page->PreviewResource());
    };
    // The image turns white once its picture is there; a new request has to undo that, or the
    // earlier picture would pass for the new one.
    const auto hasArrived = [&] { return dialog.PreviewImage->GetColor() == Color::White(); };
    ASSERT_TRUE(game.StepUntil(hasArrived));
    EXPECT_TRUE(holds(first));
    game.Press("ClosePreview");
    EXPECT_TRUE(game.CanPress("Settings"));

    GameManager::Events().PreviewRequested.Raise(second);
    EXPECT_FALSE(hasArrived());
    ASSERT_TRUE(game.StepUntil(hasArrived));
    EXPECT_FALSE(holds(first));
    EXPECT_TRUE(holds(second));

    game.Press("WatchVideo");
    EXPECT_TRUE(GameManager::IsGameSceneActive());
    EXPECT_FALSE(holds(second));
}

TEST(LockedPictureDialog, ALoadThatIsOvertakenOrOutlivesTheMenuIsDropped) {
    TestPopups game;
    const auto pages = {game.AddPage(1), game.AddPage(2)};
    game.ReturnToMenu();
    for (const auto& page : pages)
        GameManager::Events().PreviewRequested.Raise(page);
    const int id = Scene::FindFirst<ImagePreviewDialogBehaviour>()->InstanceId();

    // Both requests went out with no step in between, so the second overtakes the first, and the
    // menu is entered again before either is waited for. The 30 steps give late loads time to
    // arrive.
    game.ReturnToMenu();
    game.Step(30);
    for (const auto& page : pages)
        EXPECT_FALSE(VeshResourceLoader::IsResourceUsed(id, *page->PreviewResource()));
}

TEST(StoryDialogs, ShareOneLayerAndShowOneAtATime) {
    TestPopups game;
    game.ReturnToMenu();

    GameManager::Events().StoriesInfoClosePageDialogRequested.Raise(nullptr);
    game.Step();
    EXPECT_TRUE(IsShown("One step at a time"));
    EXPECT_FALSE(game.CanPress("Settings"));
    game.Press("OK");

    GameManager::Events().StoriesInfoExpirationDialogRequested.Raise(nullptr);
    game.Step();
    EXPECT_TRUE(IsShown("This story has ended"));
    EXPECT_FALSE(IsShown("One step at a time"));
    game.Press("OK");
    EXPECT_TRUE(game.CanPress("Settings"));
}

TEST(StoryDialogs, TheCountdownRunsDownToZeroAndStopsThere) {
    struct Case {
        double secondsLeft;
        float secondsWatched;
        std::string_view label;
    };
    TestPopups game;
    game.ReturnToMenu();
    // The label is hours and minutes, rounded down. 3902 seconds are 1:05:02, so 0.1 seconds later
    // it still reads 01:05, and after 4 seconds, at 1:04:58, it reads 01:04. The last case watches
    // a countdown of 1 second for 65, and it must stop at 00:00.
    for (const Case& c : {Case{3902, 0.1f, "01:05"}, {3902, 4, "01:04"}, {86'399, 1, "23:59"}, {1, 65, "00:00"}}) {
        GameManager::Events().StoriesInfoWaitDayPageDialogRequested.Raise(nullptr,
                                                                          TimeSpan::FromSeconds(c.secondsLeft));
        game.StepSeconds(c.secondsWatched);
        EXPECT_EQ(game.TextOf("Timer"), c.label);
        game.Press("OK");
    }
}

} // namespace
} // namespace UI
