/*
 * Plays ads from request to close through AdsGame and checks what the player, the hub and the
 * caller see of them. Failures are produced by setting flags on the simulated device libraries. A
 * flag that concerns loading must be set before InitAds(), which makes the first requests, while
 * one that concerns showing can be set afterwards. Most checks come down to two questions: did the
 * caller hear exactly one outcome, and was everything paused for the ad, such as toasts, banner
 * and music, released again?
 */
#include "Ads/AdsManager.h"

#include "Ads/Custom/CustomAdsControllers.h"
#include "Ads/Mediation/AdsMediation.h"
#include "AdsGame.h"
#include "Core/Audio/MusicManager.h"
#include "Core/Game/GameFeature.h"
#include "Core/Game/GameManager.h"
#include "Core/Game/SceneService.h"
#include "Platform/Device/ConsentService.h"
#include "Platform/Device/JavaBridge.h"
#include "Platform/Device/MakerAdsLibrary.h"
#include "Platform/Device/MobileAds.h"
#include "Platform/Input/Input.h"
#include "Support/Platform/Interface.h"

#include <gmock/gmock.h>

namespace Ads {
namespace {

using namespace Platform;
using namespace Testing;
using namespace testing;
using Game::GameManager;
using Game::SceneService;
using Mediation::AdsMediation;

// Callers pass 61, which is beyond both the 30 seconds between interstitials in these settings and
// the 60 seconds before a failed AdMob ad is requested again.
void PassSeconds(AdsGame& game, double seconds) {
    game.GameClock().Advance(TimeSpan::FromSeconds(seconds));
}

// Counts requests and not loaded ads, so one that failed is included.
int RequestsFor(std::string_view unitId) {
    return int(std::ranges::count(MobileAds::Current().requestedUnits, unitId));
}

TEST(AdsManager, EachSourceShowsItsAdAndCallsBackOnceItIsClosed) {
    // The first name is the source in the server settings, the second the alias written to the
    // log; they differ only for cross promotion.
    for (const auto& [source, alias] : {std::pair{"admob", "admob"}, {"custom", "custom"}, {"cross", "crosspromo"}}) {
        for (const bool video : {false, true}) {
            SCOPED_TRACE(fmt::format("{}, video: {}", source, video));
            AdsGame game(source);
            game.InitAds();
            // Shown beforehand so that the test can see the ad hide the banner and closing bring
            // it back.
            AdsManager::ShowBanner();

            video ? game.AskForVideo() : game.AskForInterstitial();
            EXPECT_TRUE(game.AdIsUp());
            EXPECT_TRUE(game.toastsSuspended);
            EXPECT_FALSE(AdsManager::IsBannerVisible());
            // Still empty while the ad is up: the callback belongs to the closing, not to the
            // showing.
            EXPECT_THAT(game.outcomes, IsEmpty());
            EXPECT_EQ(
                game.log.Count(fmt::format(R"("adsview", "{}", "{}")", alias, video ? "rewarded" : "interstitial")), 1);

            // Waits the length of a video for interstitials too, so that one path closes both
            // kinds.
            game.WatchAd();
            EXPECT_FALSE(game.AdIsUp());
            EXPECT_FALSE(game.toastsSuspended);
            EXPECT_TRUE(AdsManager::IsBannerVisible());
            EXPECT_THAT(game.outcomes, ElementsAre(video ? "reward" : "done"));
        }
    }
}

TEST(AdsManager, EveryOutcomeOfALockedPagesVideoFreesTheMusicAndTheSceneLock) {
    // `beforeLoad` runs ahead of the first requests, `beforeShow` once an ad is ready, and
    // `player` is what happens while it should be up. `opens` tells whether the locked page is
    // entered in the end.
    struct Case {
        const char* name;
        std::function<void()> beforeLoad, beforeShow;
        void (AdsGame::*player)();
        bool opens;
    };
    const auto nothing = [] {};
    // Only closing early keeps the page locked. An ad that cannot be loaded or shown, or that has
    // expired, is not held against the player, and the page opens as if the video had been
    // watched.
    const Case cases[] = {
        {"watched", nothing, nothing, &AdsGame::WatchAd, true},
        {"closed early", nothing, nothing, &AdsGame::CloseAd, false},
        {"failed to load", [] { MobileAds::Current().loadError = "No fill"; }, nothing, &AdsGame::Settle, true},
        {"failed to show", nothing, [] { MobileAds::Current().showError = "Busy"; }, &AdsGame::Settle, true},
        {"expired", nothing, [] { MobileAds::Current().adsExpired = true; }, &AdsGame::Settle, true},
    };
    for (const Case& outcome : cases) {
        SCOPED_TRACE(outcome.name);
        AdsGame game("admob");
        Audio::MusicManager::Instance()->Toggle(true);
        outcome.beforeLoad();
        game.InitAds();
        // AdsGame starts out in the game scene, so it has to be left first; otherwise the check
        // for an active game scene would prove nothing.
        game.LoadScene(SceneService::START_SCENE_INDEX);
        game.LoadScene(SceneService::MENU_SCENE_INDEX);
        const float volume = Audio::MusicManager::Instance()->Volume();
        // With silent music the comparison at the end would hold even if the volume were never
        // restored.
        ASSERT_GT(volume, 0);
        int cancels = 0;
        GameManager::Events().OnSceneLoadCancel.Add(&game, [&] { ++cancels; });

        outcome.beforeShow();
        GameManager::GoToGameSceneWithVideo();
        game.StepSeconds(2);
        (game.*outcome.player)();
        game.StepSeconds(3);

        EXPECT_EQ(GameManager::IsGameSceneActive(), outcome.opens);
        // A refused page reports its cancellation exactly once, an opened one not at all.
        EXPECT_EQ(cancels, outcome.opens ? 0 : 1);
        EXPECT_TRUE(GameManager::CanSwitchScene());
        EXPECT_FALSE(game.toastsSuspended);
        EXPECT_FALSE(game.AdIsUp());
        EXPECT_FLOAT_EQ(Audio::MusicManager::Instance()->Volume(), volume);
    }
}

TEST(AdsManager, MenuFinishesLoadingWhenItsInterstitialFailsToShow) {
    AdsGame game("admob");
    game.InitAds();
    int loads = 0;
    GameManager::Events().SceneLoadComplete.Add(&game, [&] { ++loads; });
    MobileAds::Current().showError = "Busy";

    game.LoadScene(SceneService::MENU_SCENE_INDEX);
    // Nothing is reported yet, because the menu waits for the outcome of its interstitial. The
    // failure to show has to release that wait.
    EXPECT_EQ(loads, 0);
    game.Settle();
    EXPECT_EQ(loads, 1);
    EXPECT_FALSE(game.toastsSuspended);

    MobileAds::Current().showError.reset();
    PassSeconds(game, 61);
    game.AskForInterstitial(); // Finds none, and loads one.
    game.AskForInterstitial();
    EXPECT_TRUE(game.AdIsUp());
}

TEST(AdsManager, CallerThatLeftOrThrowsDoesNotStrandTheAd) {
    for (const char* source : {"admob", "custom", "cross"}) {
        SCOPED_TRACE(source);
        AdsGame game(source);
        game.InitAds();
        // The event is owned by a node of the current scene, which goes away when the menu loads.
        // Neither reward nor cancel may then be called, yet closing the ad must still resume the
        // toasts.
        const AdLifecycleEvent ofTheScene{&Scene::Root().AddChild("Caller"), [] { ADD_FAILURE(); }};
        AdsManager::ShowRewardedVideo(ofTheScene, ofTheScene);
        game.LoadScene(SceneService::MENU_SCENE_INDEX);
        game.WatchAd();
        EXPECT_FALSE(game.toastsSuspended);

        PassSeconds(game, 61);
        // The exception ends up in the log and must not keep the rest of the closing from
        // happening.
        AdsManager::ShowInterstitial([] { throw std::runtime_error("oops"); });
        game.Settle();
        game.CloseAd();
        EXPECT_THAT(game.log.TakeExceptions(), ElementsAre(HasSubstr("oops")));
        EXPECT_FALSE(game.toastsSuspended);
    }
}

TEST(AdsManager, RewardIsFreeWhenVideosAreOffOrNotStartedYet) {
    // The first two rows switch videos off by different keys. The empty row leaves the server
    // settings alone and skips InitAds(), so there the manager has not been started.
    for (const char* server : {R"("ae": false, "be": false)", R"("dve": false)", ""}) {
        SCOPED_TRACE(server);
        AdsGame game("cross", server);
        if (*server)
            game.InitAds();
        game.AskForVideo();
        EXPECT_FALSE(game.AdIsUp());
        EXPECT_THAT(game.outcomes, ElementsAre("reward"));
    }
}

TEST(AdsManager, NothingShowsBeforeItStartsAndAnEarlyAskSpoilsNoLaterAd) {
    for (const char* source : {"admob", "cross"}) {
        SCOPED_TRACE(source);
        AdsGame game(source);
        AdsManager::ShowBanner();
        game.AskForInterstitial();
        EXPECT_FALSE(game.AdIsUp());
        EXPECT_FALSE(AdsManager::IsBannerVisible());
        // The caller gets its answer although no ad was shown, so a game waiting for it can go on.
        EXPECT_THAT(game.outcomes, ElementsAre("done"));
        EXPECT_FALSE(MobileAds::Current().initialized);

        game.InitAds();
        // Shows without moving the clock, which proves that the early ask did not start the
        // interval between ads.
        game.AskForInterstitial();
        EXPECT_TRUE(game.AdIsUp());
    }
}

TEST(AdsManager, InterstitialWaitsLongerThanTheIntervalAfterAnyFullscreenAd) {
    AdsGame game("custom");
    game.InitAds();
    const DateTime began = DateTime::Now();
    game.AskForVideo();
    game.CloseAd();
    game.outcomes.clear();

    // The settings give an interval of 0.5, which is 30 seconds. At exactly 30 the ad is still
    // refused, as the wait must be longer than the interval. That ask also settles, and the little
    // time this takes is enough for the next one to succeed.
    game.GameClock().SetLocalTime(began.AddSeconds(30));
    game.AskForInterstitial();
    EXPECT_FALSE(game.AdIsUp());
    EXPECT_THAT(game.outcomes, ElementsAre("done"));

    game.AskForInterstitial();
    EXPECT_TRUE(game.AdIsUp());
}

TEST(AdsManager, RepeatedInitMakesNothingTwiceAndABrokenLibraryStopsNoOtherSource) {
    AdsGame game("admob");
    // Makes the library's class findable but not usable, so each of the two starts logs one
    // exception while AdMob is set up regardless.
    JavaBridge::Current().AddClass("com.playbench.AdsManager");
    game.InitAds();
    game.InitAds();

    EXPECT_THAT(game.log.TakeExceptions(), SizeIs(2));
    EXPECT_EQ(game.log.Count("InitController<AdMobVideoController>()"), 1);
    EXPECT_EQ(game.log.Count("InitController<AdMobVideoController> rejected: condition=True; exists=True"), 1);
    EXPECT_EQ(game.log.Count("Ads.AdMob.AdMobVideoController.RequestNew rejected: Ready!"), 1);
    // The second start finds the ad ready and requests no other.
    EXPECT_EQ(RequestsFor(MobileAds::TEST_REWARDED_ID), 1);
}

TEST(AdsManager, SdkStartsOnlyWithConsentAndKnowsAChild) {
    struct Case {
        bool familyFriendly, ageConfirmed, adult;
        RequestTag tag;
    };
    // The rows show which setting wins. A family friendly game tags its player as a child even if
    // a confirmed adult; otherwise an unconfirmed age gives Unspecified, whatever the adult flag
    // says, and a confirmed one decides between False and True.
    for (const Case& user : {Case{true, true, true, RequestTag::True},
                             {false, false, true, RequestTag::Unspecified},
                             {false, true, true, RequestTag::False},
                             {false, true, false, RequestTag::True}}) {
        auto settings = AdsGame::AllOn();
        settings.googleUMPEnabled = true;
        settings.familyFriendly = user.familyFriendly;
        AdsGame game("admob", "", settings);
        Game::GameFeature::UserProperties().SetAgeConfirmed(user.ageConfirmed);
        Game::GameFeature::UserProperties().SetAdultUser(user.adult);

        // Consent has not been obtained yet, so this start must leave the SDK alone; the same call
        // after the status changes initialises it.
        game.InitAds();
        EXPECT_FALSE(MobileAds::Current().initialized);
        ConsentService::Current().status = ConsentStatus::Obtained;
        game.InitAds();
        EXPECT_TRUE(MobileAds::Current().initialized);
        EXPECT_THAT(MobileAds::Current().configuration, FieldsAre(user.tag, user.tag));
    }
}

TEST(AdMob, WatchedVideoIsFollowedByAnother) {
    AdsGame game("video");
    game.InitAds();
    // Several rounds are needed, because the first video comes from InitAds() and the later ones
    // only from the reload after a viewing.
    for (int round = 0; round < 3; ++round) {
        PassSeconds(game, 61);
        game.AskForVideo();
        ASSERT_TRUE(game.AdIsUp()) << round;
        game.WatchAd();
    }
    EXPECT_THAT(game.outcomes, ElementsAre("reward", "reward", "reward"));
}

TEST(AdMob, FailedOrExpiredAdIsRequestedAgainAfterExactlyTheInterval) {
    for (const bool expires : {false, true}) {
        SCOPED_TRACE(expires);
        AdsGame game("video");
        if (!expires)
            MobileAds::Current().loadError = "No fill";
        // Taken before the first request, so the bounds below are measured from it. Setting an
        // absolute time keeps the steps spent settling from shifting them.
        const DateTime asked = DateTime::Now();
        game.InitAds();
        // Set after loading, so that in this case the ad arrives and then expires instead of
        // failing.
        MobileAds::Current().adsExpired = expires;

        // The request made by InitAds() is the first. Asking at 60 seconds leaves the count at 1,
        // and asking at 61 raises it to 2.
        for (const auto& [seconds, requests] : {std::pair{60, 1}, {61, 2}}) {
            game.GameClock().SetLocalTime(asked.AddSeconds(seconds));
            game.AskForVideo();
            EXPECT_EQ(RequestsFor(MobileAds::TEST_REWARDED_ID), requests);
        }
    }
}

TEST(AdMob, BackKeyClosesThePlaceholderAndDoesNotReachTheGame) {
    struct KeyWatcher : Component {
        void OnUpdate() override { presses += Input::WentDown(Key::Escape); }
        int presses = 0;
    };
    AdsGame game("admob");
    const auto& watcher = Scene::Root().AddChild("Screen").Add<KeyWatcher>();
    game.InitAds();
    game.AskForVideo();

    game.PressKey(Key::Escape);
    game.Settle();
    // Leaving by the back key counts as closing early, so there is no reward.
    EXPECT_THAT(game.outcomes, ElementsAre("cancel"));
    EXPECT_EQ(watcher.presses, 0);

    // With the ad gone the same key reaches the game, which shows that the watcher works and that
    // the zero above means something.
    game.PressKey(Key::Escape);
    EXPECT_EQ(watcher.presses, 1);
}

TEST(AdsMediation, SourceGetsTheLastControllerWhoseShortNameMatches) {
    struct Case {
        const char *source, *server, *interstitial, *rewarded;
    };
    // The capitals in the first row show that case is ignored. In the last row an empty mediation
    // object replaces the configured sources, and both placements fall back to cross promotion.
    for (const Case& row :
         {Case{"ADMOB", "", "AdMobFullscreenController", "AdMobVideoController"},
          {"admob", R"("fav": true)", "AdMobFullscreenController", "AdMobFullscreenController"},
          {"fullscreen", "", "AdMobFullscreenController", "CrossPromoFullscreenController"},
          {"ads", R"("be": false)", "", ""},
          {"admob", R"("mediation": {})", "CrossPromoFullscreenController", "CrossPromoFullscreenController"}}) {
        SCOPED_TRACE(fmt::format("{} {}", row.source, row.server));
        AdsGame game(row.source, row.server);
        game.InitAds();
        // Draws first and then compares, since GetController() returns what the last draw for that
        // placement chose. An empty name stands for no controller.
        const auto drawn = [](AdPlacement placement) {
            const IAdsController* controller = AdsMediation::RandomizeController(placement);
            EXPECT_EQ(AdsMediation::GetController(placement), controller);
            return controller ? ShortTypeName(typeid(*controller)) : "";
        };
        EXPECT_EQ(drawn(AdPlacement::Interstitial), row.interstitial);
        EXPECT_EQ(drawn(AdPlacement::Rewarded), row.rewarded);
    }
}

TEST(AdsMediation, HeavySourceWithoutAnAdLosesToALightOneThatHasOne) {
    // By weight alone, 1000 against 0, the video source would win. It has no ad because its
    // loading fails, so the choice falls on the source that can deliver.
    AdsGame game("", R"("mediation": {"placements": [{"placement": "Rewarded", "sources": [
        {"name": "video", "weight": 1000}, {"name": "mock", "weight": 0}]}]})");
    AdsMediation::AddSource(std::make_shared<Custom::CustomAdsControllerMock>());
    MobileAds::Current().loadError = "No fill";
    game.InitAds();

    EXPECT_EQ(AdsMediation::RandomizeController(AdPlacement::Rewarded)->Alias(), "mock");
    game.AskForVideo();
    EXPECT_THAT(game.outcomes, ElementsAre("reward"));
}

TEST(CustomAds, FailedCacheIsRetriedAtOnceAndAnEmptyLibraryResumesTheToasts) {
    AdsGame game("custom");
    MakerAdsLibrary::Current().failsToCache = true;
    game.InitAds();
    // Only the caching during InitAds() fails. The ask below is enough to get an ad cached,
    // without the jump of the clock that AdMob needs.
    MakerAdsLibrary::Current().failsToCache = false;
    game.AskForVideo();
    IAdsController* controller = AdsMediation::RandomizeController(AdPlacement::Rewarded);
    ASSERT_NE(controller, nullptr);

    // The controller still believes it has an ad while the library has none. Show() must then
    // report the close once, before it returns, and leave no toasts suspended.
    MakerAdsLibrary::Current().hasLoadedAd = false;
    int closes = 0;
    controller->Show(AdPlacement::Rewarded, {&game, [&] { ++closes; }});
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(game.toastsSuspended);
}

} // namespace
} // namespace Ads
