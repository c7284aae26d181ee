/*
 * Tests how toasts from several controllers share one queue, and how ads, swipes and scene changes
 * affect it. NewsToastController turns each published text into a toast request, next to the level
 * toasts that BuildToasts provides. The fixture installs both in the menu scene and opens it.
 * After then moves time forward and returns the visible text, or an empty string when no toast is
 * up.
 */
#include "SharedUI/Layout/Toasts.h"

#include "Core/Game/GameManager.h"
#include "Core/Game/SceneService.h"
#include "Core/LevelSystem/ExperienceService.h"
#include "SharedUI/Toasts/ToastsManager.h"
#include "Support/SharedUI/TestPopups.h"

#include <gtest/gtest.h>

#include <deque>

namespace UI {
namespace {

using namespace Platform;
using Game::SceneService;
using LevelSystem::ExperienceService;

/// Makes a toast of every text that is published.
class NewsToastController : public AbstractToastController {
public:
    static void Publish(const std::string& text) { Global<Event<std::string>>().Raise(text); }

    static AbstractToast& BuildToast(Node& parent) { return AddToast<AbstractToast>(ToastCard(parent, "NewsToast")); }

private:
    void Subscribe() override {
        Global<Event<std::string>>().Add(this, [this](const std::string& text) {
            // The text has to be queued before the request, because InitToast reads the front of
            // the queue and must not find it empty.
            pending.push_back(text);
            RequestToast();
        });
    }

    void InitToast() override { Toast->Owner().GetInChildren<Text>()->SetText(pending.front()); }

    void OnToastClosed() override {
        // The text is removed only on closing, so a toast that is interrupted and shown again
        // still finds its own text at the front.
        pending.pop_front();
        AbstractToastController::OnToastClosed();
    }

    // Oldest first; the front belongs to the toast on screen or the next one due.
    std::deque<std::string> pending;
};

class Toasts : public testing::Test {
protected:
    Toasts() {
        game.SetScene(SceneService::MENU_SCENE_INDEX, [](Node& root) {
            AddToastController<NewsToastController>(BuildToasts(root), NewsToastController::BuildToast);
        });
        Game::GameManager::Instance();
        game.OpenMenu();
    }

    /// The toast on screen after so many seconds.
    std::string After(float seconds) {
        game.StepSeconds(seconds);
        return game.TextOf("Description");
    }

    Testing::TestPopups game;
};

TEST_F(Toasts, TakeTurnsAndLeaveAfterThreeSeconds) {
    NewsToastController::Publish("first");
    ExperienceService::LevelChanged().Raise(2);
    NewsToastController::Publish("third");

    // The times add up: "first" is still there at 2.95 seconds and has given way by 3.65, "third"
    // shows at 7.05, and at 10.45 the queue is empty.
    EXPECT_EQ(After(0.5f), "first");
    EXPECT_EQ(After(2.45f), "first");
    EXPECT_EQ(After(0.7f), "Well done! You have reached 2 level!");
    EXPECT_EQ(After(3.4f), "third");
    EXPECT_EQ(After(3.4f), "");
}

TEST_F(Toasts, AnAdDropsTheVisibleOneAndHoldsBackTheRest) {
    NewsToastController::Publish("dropped");
    NewsToastController::Publish("held");
    game.StepSeconds(1);

    ToastsManager::OnAdsRequired();
    EXPECT_EQ(After(0.5f), "");
    ToastsManager::OnAdsClosed();
    // The held toast gets its full time after the ad: visible at 3 seconds, gone at 3.5.
    EXPECT_EQ(After(3), "held");
    EXPECT_EQ(After(0.5f), "");
}

TEST_F(Toasts, OneThatFindsTheQueueEmptyShowsDuringAnAdAndStartsOverAfterIt) {
    ToastsManager::OnAdsRequired();
    NewsToastController::Publish("early");
    EXPECT_EQ(After(2.5f), "early");
    ToastsManager::OnAdsClosed();
    // Five seconds in all is longer than a toast lasts, so its time must have started again when
    // the ad closed.
    EXPECT_EQ(After(2.5f), "early");
    EXPECT_EQ(After(1), "");
}

TEST_F(Toasts, AShortSwipeSnapsBackAndALongOneDismissesOnlyThatToast) {
    NewsToastController::Publish("first");
    NewsToastController::Publish("second");
    game.StepSeconds(0.5f);
    const Rect resting = Testing::FindItem("first")->rect;

    // 100 to the left is too short to dismiss, and the toast has to return to exactly where it
    // was. The swipe of 280 removes it, and the next toast takes the same place.
    game.Drag(resting.Center(), resting.Center() - Vec2(100, 0), 5);
    EXPECT_EQ(After(0.5f), "first");
    EXPECT_EQ(Testing::FindItem("first")->rect, resting);

    game.Drag(resting.Center(), resting.Center() - Vec2(280, 0), 10);
    EXPECT_EQ(After(0.8f), "second");
    EXPECT_EQ(Testing::FindItem("second")->rect, resting);
}

TEST_F(Toasts, LevelsReachedWhileColoringAreAnnouncedOnceInTheMenu) {
    game.LoadScene(SceneService::GetCurrentGameSceneIndex());
    ExperienceService::LevelChanged().Raise(2);
    ExperienceService::LevelChanged().Raise(3);
    // No toast appears in the game scene. The menu later announces only level 3, the last one
    // reached, and level 2 is skipped.
    EXPECT_EQ(After(1), "");

    game.OpenMenu();
    Game::GameManager::Events().SceneLoadComplete.Raise();
    EXPECT_EQ(After(1), "Well done! You have reached 3 level!");
    EXPECT_EQ(After(3), "");
}

TEST_F(Toasts, ALevelReachedDuringItsToastGetsTheNextOne) {
    ExperienceService::LevelChanged().Raise(2);
    // In the menu a second level raised behind a waiting toast is not merged with it, unlike
    // levels reached while coloring.
    ExperienceService::LevelChanged().Raise(3);
    EXPECT_EQ(After(1), "Well done! You have reached 2 level!");
    EXPECT_EQ(After(3), "Well done! You have reached 3 level!");
    EXPECT_EQ(After(3), "");
}

TEST_F(Toasts, TheNextMenusCopyHearsNothingAndRemovesItself) {
    // The fixture has already opened one menu, so this handler first runs when the second menu
    // brings its own copy of the controller. If both copies listened, the request would be logged
    // twice.
    Scene::Loaded().Add([] { NewsToastController::Publish("once"); });
    game.OpenMenu();
    EXPECT_EQ(Scene::FindAll<NewsToastController>().size(), 1u);
    EXPECT_EQ(game.log.Count("ToastManager: RequestToast"), 1);
    EXPECT_EQ(After(1), "once");
}

TEST_F(Toasts, ADestroyedControllerDoesNotBlockTheQueue) {
    NewsToastController::Publish("orphan");
    game.StepSeconds(1);
    // The controller goes while its toast is showing. The next menu builds a new one, whose toast
    // can appear only if the queue was released.
    Destroy(Scene::FindFirst<NewsToastController>()->Owner());
    game.OpenMenu();
    NewsToastController::Publish("heir");
    EXPECT_EQ(After(1), "heir");
}

} // namespace
} // namespace UI
