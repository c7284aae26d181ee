/*
 * Follows the game hub from page selection to scene change and back, by writing each event it
 * raises and each ad it requests into one list of words. Tests act through GameManager and then
 * compare that list, so the order of the steps is checked as well as their presence. Ads do not
 * finish by themselves here: a test calls the stored callback, which lets it look at the state in
 * between.
 */
#include "Core/Game/GameManager.h"

#include "Core/ApplicationSupport/ExternalSettingsProvider.h"
#include "Core/Game/GameFeature.h"
#include "Core/Game/SceneService.h"
#include "Support/Core/TestCore.h"

#include <gmock/gmock.h>

namespace Game {
namespace {

using namespace Platform;
using Content::Library;
using Content::PageType;
using testing::ElementsAre;
using testing::IsEmpty;
using Story = std::vector<std::string>;

// Stands in for the ads and keeps the latest callbacks. Showing another ad replaces them, so
// complete and cancel belong to the most recent one.
struct ScriptedAds : AdsSeam {
    explicit ScriptedAds(Story& story) : story(story) {}

    [[nodiscard]] bool VideoAdsEnabled() const override { return videos; }
    void ShowBanner() override { story.push_back("show banner"); }
    void HideBanner() override { story.push_back("hide banner"); }
    void ShowInterstitial(Callback<> onCompleted) override {
        story.push_back("interstitial");
        complete = onCompleted;
    }
    void ShowRewardedVideo(Callback<> onCompleted, Callback<> onCancelled) override {
        story.push_back("video");
        complete = onCompleted;
        cancel = onCancelled;
    }

    Story& story;
    bool videos = true;
    Callback<> complete;
    Callback<> cancel;
};

struct RatingDue : ScreensSeam {
    [[nodiscard]] bool RateUsPlanned() const override { return true; }
};

/// Writes down what the hub raises and what it asks of the ads.
class Hub : public testing::Test, public Tracked {
protected:
    Hub() {
        // Loaded before the handlers are attached, so that this first load leaves no words in the
        // story.
        game.LoadScene(SceneService::MENU_SCENE_INDEX);
        auto seam = std::make_unique<ScriptedAds>(story);
        // Ownership moves to GameManager in the next line; the plain pointer is kept so that tests
        // can still steer the ads.
        ads = seam.get();
        GameManager::Connect(std::move(seam));

        HubEvents& events = GameManager::Events();
        events.OnBeforeSceneLoad.Add(this, [this](const std::string& scene) { story.push_back("before " + scene); });
        events.OnSceneChanged.Add(this, [this](const auto& from, const auto& to) { story.push_back(from + ">" + to); });
        events.StoriesInfoWaitDayPageDialogRequested.Add(
            this, [this](const auto&, TimeSpan left) { story.push_back("wait " + left.ToString()); });
        Note(events.SceneLoadComplete, "complete");
        Note(events.OnSceneLoadCancel, "cancel");
        Note(events.ColoringSceneLeave, "leave");
        Note(events.PreviewRequested, "preview");
        Note(events.StoriesInfoClosePageDialogRequested, "closed");
        Note(events.StoriesInfoExpirationDialogRequested, "expired");
    }

    void Note(auto& event, const char* word) {
        event.Add(this, [this, word] { story.push_back(word); });
    }

    /// What has happened since the last call, up to the end of the next frame.
    Story Told() {
        // The frame has to run first, because a scene change completes in a later step than the
        // call that started it. Emptying the list afterwards lets each expectation show just its
        // own words.
        game.Step();
        return std::exchange(story, {});
    }

    Story Select(std::uint32_t pageId) {
        // The scene name depends on the selected id, so it is set before the selection is
        // reported.
        GameManager::Instance().SelectedPageId = int(pageId);
        GameManager::OnPageSelected(Library::Pages().Get(pageId));
        return Told();
    }

    // Declared before game and therefore destroyed after it, since the ads and the event handlers
    // write to it.
    Story story;
    Testing::TestCore game{{.storiesContentUrl = "https://packaged.invalid/stories.json"}};
    ScriptedAds* ads = nullptr;
};

TEST_F(Hub, ReturnFromAPictureCompletesOnlyAfterTheInterstitial) {
    game.AddPage(1, {.type = PageType::Pixel})->free = true;
    // The pixel kind leads to GuidedGame, and being free spares the page the video lock.
    EXPECT_THAT(Select(1), ElementsAre("before GuidedGame", "Menu>GuidedGame", "complete"));
    EXPECT_TRUE(GameManager::Instance().ColoringSceneWasOpenedAtLeastOnce);

    // Starting the game again in its own scene is no departure: no banner or ad call appears.
    GameManager::StartGameScene(false);
    EXPECT_THAT(Told(), ElementsAre("GuidedGame>GuidedGame", "complete"));

    GameManager::GoToMenuScene();
    // The scene has already changed, but "complete" is held back until the interstitial reports
    // its end.
    EXPECT_THAT(Told(), ElementsAre("leave", "GuidedGame>Menu", "before Menu", "hide banner", "interstitial"));
    ads->complete();
    EXPECT_THAT(Told(), ElementsAre("complete"));

    GameManager::GoToMenuScene();
    // Going to the menu from the menu shows no interstitial, so the load completes at once.
    EXPECT_THAT(Told(), ElementsAre("Menu>Menu", "hide banner", "complete"));
}

TEST_F(Hub, RatingPromptTakesThePlaceOfTheInterstitial) {
    // Adds the screens beside the ads connected by the fixture, which stay in use: the banner is
    // still hidden through them. With a rating prompt due, no interstitial is requested and the
    // load completes without waiting.
    GameManager::Connect(std::make_unique<RatingDue>());
    game.AddPage(1)->free = true;
    Select(1);
    GameManager::GoToMenuScene();
    EXPECT_THAT(Told(), ElementsAre("leave", "Game>Menu", "hide banner", "complete"));
}

TEST_F(Hub, VideoHoldsTheSwitchLockUntilItEnds) {
    game.AddPage(1);
    // A locked page leads to its preview, which is no scene change and so takes no lock.
    EXPECT_THAT(Select(1), ElementsAre("preview"));
    EXPECT_TRUE(GameManager::CanSwitchScene());

    GameManager::GoToGameSceneWithVideo();
    EXPECT_THAT(Told(), ElementsAre("before Game", "video"));
    EXPECT_FALSE(GameManager::CanSwitchScene());
    ads->cancel();
    // Cancelling brings back the banner, reports the cancelled load and releases the lock, so that
    // a second attempt can start.
    EXPECT_THAT(Told(), ElementsAre("show banner", "cancel"));
    EXPECT_TRUE(GameManager::CanSwitchScene());

    GameManager::GoToGameSceneWithVideo();
    ads->complete();
    // The end of the video starts the scene change but does not free the lock. That happens once
    // the new scene has loaded, in the frame run by Told.
    EXPECT_FALSE(GameManager::CanSwitchScene());
    EXPECT_THAT(Told(), ElementsAre("before Game", "video", "Menu>Game", "complete"));
    EXPECT_TRUE(GameManager::CanSwitchScene());
}

TEST_F(Hub, LockedPageOpensWhenVideosOrTheLockAreOff) {
    game.AddPage(1);
    ads->videos = false;
    EXPECT_EQ(Select(1).front(), "before Game");

    // Videos are turned on again so that the setting alone accounts for the page opening.
    ads->videos = true;
    ApplicationSupport::ExternalSettingsProvider::Instance().FromJson(R"({"dvl":true})");
    EXPECT_EQ(Select(1).front(), "before Game");
}

TEST_F(Hub, StoryPagesMeetTheirOwnGatesAndNeverTheVideoLock) {
    game.AddStory(1, {11, 12, 13});
    game.AddStory(2, {21, 22}, 1);
    // Page 12 is closed because page 11 before it has not been completed. Page 11 opens below
    // without any unlocking, which shows that the video lock does not apply to stories.
    EXPECT_THAT(Select(12), ElementsAre("closed"));
    EXPECT_THAT(Select(21), ElementsAre("expired"));
    EXPECT_EQ(Select(11).front(), "before Game");

    Library::Pages().Get(11)->completed = true;
    GameFeature::UserProperties().SetStoriesPageCompletedDateTime(DateTime::Now());
    // From 21:30 it is two and a half hours to local midnight, when the next page of the story
    // opens. The page already completed stays open meanwhile.
    game.GameClock().SetLocalTime(DateTime(2024, 3, 15, 21, 30));
    EXPECT_THAT(Select(12), ElementsAre("wait 02:30:00"));
    EXPECT_EQ(Select(11).front(), "before Game");

    Library::Pages().Remove(12);
    // Page 13 now follows a page that is missing from the library, and a missing page does not
    // count as completed.
    EXPECT_THAT(Select(13), ElementsAre("closed"));
}

TEST_F(Hub, SelectionThatNamesNoPageUsesThePlainScene) {
    GameManager::Instance().SelectedPageId = 404;
    EXPECT_EQ(SceneService::GameSceneName(), "Game");
}

TEST_F(Hub, NotificationSelectsOnlyAKnownPageThatItAsksToOpen) {
    game.AddPage(1);
    // The first two calls each fail one condition, an unknown page and then no wish to open, and
    // must leave neither a selection nor a payload behind.
    GameManager::GoToMenuSceneFromNotification({.OpenImmediately = true, .PageId = 2});
    GameManager::GoToMenuSceneFromNotification({.OpenImmediately = false, .PageId = 1});
    EXPECT_EQ(GameManager::Instance().SelectedPageId, -1);
    EXPECT_FALSE(GameManager::Instance().NotificationPayload);

    GameManager::GoToMenuSceneFromNotification({.OpenImmediately = true, .PageId = 1});
    EXPECT_EQ(GameManager::Instance().SelectedPageId, 1);
    EXPECT_TRUE(GameManager::Instance().NotificationPayload);
}

TEST_F(Hub, MenuHasABannerOnlyIfTheServerSaysSo) {
    EXPECT_FALSE(GameManager::ActiveSceneSupportsBanner());
    game.LoadScene(SceneService::GAME_SCENE_INDEX);
    EXPECT_TRUE(GameManager::ActiveSceneSupportsBanner());

    // Back in the menu, which had no banner above, so the setting is the one thing that differs.
    game.LoadScene(SceneService::MENU_SCENE_INDEX);
    ApplicationSupport::ExternalSettingsProvider::Instance().FromJson(R"({"mmbe":true})");
    EXPECT_TRUE(GameManager::ActiveSceneSupportsBanner());
}

TEST_F(Hub, FailingHandlerEndsTheRaise) {
    GameManager::Events().HintGranted.Add([] { throw std::runtime_error("no"); });
    // Added after the failing handler and so called after it. The exception leaves Raise at once
    // and this word is never written.
    Note(GameManager::Events().HintGranted, "hint");
    EXPECT_THROW(GameManager::Events().HintGranted.Raise(), std::runtime_error);
    EXPECT_THAT(story, IsEmpty());
}

TEST_F(Hub, CustomisationEndsWithTheColorThatItBeganWith) {
    GameManager::Events().ColorCustomisationDone.Add(this, [this](int id) { story.push_back(std::to_string(id)); });
    GameManager::OnColorCustomisationRequested(7);
    // Takes no color, so the 7 in the event has to be remembered from the request.
    GameManager::OnColorCustomisationDone();
    EXPECT_THAT(story, ElementsAre("7"));
}

} // namespace
} // namespace Game
