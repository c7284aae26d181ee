/*
 * Plays the game from its first-run questions into a picture and back to the menu, and then looks
 * for ads. With the ad settings, the first visit ends in an ad that has to be closed, and a second
 * visit straight after ends in none. With the default settings, no ad unit is requested at all.
 * The game passed to the helpers carries all the state between them.
 */
#include "Ads/AdsManager.h"
#include "Ads/CrossPromo/CrossPromoCreativeManager.h"
#include "Ads/CrossPromo/CrossPromoManager.h"
#include "Core/Game/GameManager.h"
#include "Core/Game/SceneService.h"
#include "Platform/Device/MobileAds.h"
#include "Platform/Network/HttpClient.h"
#include "Platform/Scene/Scene.h"
#include "Support/App/TestGame.h"

#include <gmock/gmock.h>

namespace Playthroughs {
namespace {

using namespace Platform;
using Game::GameManager;

bool AdIsUp(const Testing::TestGame& game) {
    return game.Sees("CloseAd") || game.Sees("CloseCreative");
}

void CloseAd(Testing::TestGame& game) {
    // Call this while AdIsUp holds: with neither button on the screen it would still press
    // "CloseCreative".
    game.Press(game.Sees("CloseAd") ? "CloseAd" : "CloseCreative");
    game.Step(5);
}

void PressWhenShown(Testing::TestGame& game, std::string_view button) {
    // A failed ASSERT leaves this helper but not the test that called it, so the button's name is
    // printed to show which step was missed.
    ASSERT_TRUE(game.StepUntil([&] { return game.Sees(button); })) << button;
    game.Step(30);
    game.Press(button);
}

void VisitPicture(Testing::TestGame& game) {
    game.Open(101);
    ASSERT_TRUE(game.StepUntil(GameManager::IsGameSceneActive));
    game.StepSeconds(2);
    GameManager::GoToMenuScene();
    game.Step(10);
}

TEST(AdsPlaythrough, ConsentStartsTheAdsAndAnInterstitialLeadsBackToTheMenu) {
    Testing::TestGame game({.settings = Testing::TestGame::SettingsWithAds()});
    for (const char* button : {"AgeYes", "Consent"})
        PressWhenShown(game, button);
    game.Step(60);
    EXPECT_TRUE(MobileAds::Current().initialized);
    EXPECT_TRUE(Ads::CrossPromo::CrossPromoManager::HasOffers());
    EXPECT_TRUE(Ads::CrossPromo::CrossPromoCreativeManager::HasCreatives());

    VisitPicture(game);
    ASSERT_TRUE(AdIsUp(game));
    CloseAd(game);
    game.StepSeconds(2);
    EXPECT_EQ(Scene::ActiveIndex(), Game::SceneService::MENU_SCENE_INDEX);
    EXPECT_TRUE(game.Sees("AdBanner"));

    // Little more than two seconds have passed since the ad was closed, so the interval between
    // ads still holds this one back.
    VisitPicture(game);
    EXPECT_FALSE(AdIsUp(game)) << "too soon after the last";
    EXPECT_FALSE(HttpClient::Current().UsedRemoteServer());
}

TEST(AdsPlaythrough, DefaultSettingsAskForNoAdAndReachNoServer) {
    Testing::TestGame game;
    PressWhenShown(game, "Accept");
    game.Step(60);
    VisitPicture(game);

    EXPECT_FALSE(AdIsUp(game));
    EXPECT_FALSE(Ads::AdsManager::IsBannerVisible());
    EXPECT_THAT(MobileAds::Current().requestedUnits, testing::IsEmpty());
    EXPECT_FALSE(HttpClient::Current().UsedRemoteServer());
}

} // namespace
} // namespace Playthroughs
