/*
 * Checks the banner's height, the room the layout keeps for it, when it may be seen, and when its
 * view is made anew. Sizes are worked out in density-independent units, where 160 dpi makes one
 * unit a pixel, and compared on screen in pixels. Visibility is checked both through the event and
 * through the node named AdBanner, as a banner can be loaded while it is hidden.
 */
#include "Ads/AdsManager.h"
#include "Ads/Layout/BannerSpace.h"
#include "Ads/Screen/AdMobBannerSizeProvider.h"
#include "Ads/Screen/BannerFollowers.h"
#include "AdsGame.h"
#include "Core/Game/SceneService.h"
#include "Platform/Device/MobileAds.h"
#include "Platform/Device/OrientationSensor.h"
#include "Platform/Scene/Scene.h"
#include "SharedUI/Layout/Widgets.h"
#include "Support/Platform/Interface.h"

#include <gmock/gmock.h>

namespace Ads {
namespace {

using namespace Platform;
using namespace Testing;
using namespace testing;

TEST(Banner, HeightStepsWithTheScreen) {
    const AdsGame game("admob");
    // At 320 dpi two pixels make one unit, so 800 pixels are 400 units and get height 32, while
    // 802 are 401 and get 50. The next step lies between 720 and 721 units. A dpi of 0 must still
    // give a height.
    for (const auto& [dpi, pixels, height] :
         {std::tuple{320.f, 800, 32}, {320.f, 802, 50}, {320.f, 1440, 50}, {320.f, 1442, 90}, {0.f, 700, 50}}) {
        Screen::Current().dpi = dpi;
        Screen::Current().size.y = pixels;
        EXPECT_EQ(UI::Ads::AdMobBannerSizeProvider::BannerHeightInDP(), height) << pixels;
    }
}

TEST(Banner, SpaceIsTheBannersHeightOrElseTheUnsafeMargin) {
    AdsGame game("admob");
    game.InitAds();
    Screen::Current().dpi = 320;
    // Leaves 20 of the 960 pixels uncovered at the edge where the banner sits.
    Screen::Current().safeArea = Rect{0, 20, 540, 940};
    const Element column = Column(UI::PortraitScreen(Scene::Root(), "Screen"), "Column");
    Panel(column, "Content").Grow();
    const Box& space = UI::BannerSpace(column).OwnBox();
    const Box& docked =
        Panel(column, "Docked").IgnoreLayout().DockTop(10).With<UI::Ads::AdMobBannerTransformSize>().OwnBox();
    game.Settle();
    EXPECT_FLOAT_EQ(space.ScreenRect().height, 20);

    AdsManager::ShowBanner();
    game.Settle();
    // 960 pixels are 480 units, so the banner is 50 units or 100 pixels high. It replaces the
    // margin of 20 and is not added to it; the docked panel grows from 10 to 110.
    EXPECT_FLOAT_EQ(space.ScreenRect().height, 100);
    EXPECT_EQ(Scene::Find("AdBanner")->Require<Box>().ScreenRect(), space.ScreenRect());
    EXPECT_FLOAT_EQ(docked.Height(), 110);

    game.Resize({540, 700});
    game.Settle();
    // 700 pixels are 350 units, which gives 32 units or 64 pixels.
    EXPECT_NEAR(space.ScreenRect().height, 64, 0.01);

    game.Resize({540, 960});
    AdsManager::HideBanner();
    game.Settle();
    EXPECT_FLOAT_EQ(space.ScreenRect().height, 20);
    EXPECT_FLOAT_EQ(docked.Height(), 10);
}

TEST(Banner, ShowsOnlyWithAdMobAndInTheMenuOnlyIfTheServerSaysSo) {
    struct Case {
        const char* server;
        std::vector<bool> events;
    };
    // In the menu a refused banner reports false once, while with AdMob switched off no event
    // comes at all.
    for (const Case& row : {Case{"", {false}}, {R"("mmbe": true)", {true}}, {R"("mmbe": true, "ae": false)", {}}}) {
        SCOPED_TRACE(row.server);
        AdsGame game("admob", row.server);
        game.InitAds();
        game.LoadScene(Game::SceneService::MENU_SCENE_INDEX);
        std::vector<bool> events;
        AdsManager::BannerVisibilityChanged().Add(&game, [&](bool visible) { events.push_back(visible); });
        AdsManager::ShowBanner();
        game.Settle();
        EXPECT_EQ(events, row.events);
        EXPECT_EQ(IsShown("AdBanner"), row.events == std::vector{true});
    }
}

TEST(Banner, LoadsOnceAndIsRemadeAfterATurnOrAnAdOfTheMakersLibrary) {
    AdsGame game("custom");
    const auto views = [&] { return game.log.Count(R"("adsview", "admob", "banner")"); };
    // Hiding ahead of the start does not prevent the load, only the showing.
    AdsManager::HideBanner();
    game.InitAds();
    EXPECT_EQ(views(), 1);
    EXPECT_FALSE(IsShown("AdBanner"));

    OrientationSensor::Current().forced = DeviceOrientation::LandscapeLeft;
    game.StepSeconds(2);
    EXPECT_EQ(views(), 2);
    EXPECT_FALSE(IsShown("AdBanner"));

    game.AskForInterstitial();
    game.CloseAd();
    // The banner is not back at once; a second later a third view has been made, and it takes the
    // press below.
    EXPECT_FALSE(IsShown("AdBanner"));
    game.StepSeconds(1);
    EXPECT_EQ(views(), 3);

    Press(game, "AdBanner");
    game.Settle();
    EXPECT_EQ(game.log.Count(R"("adsclick", "admob", "banner")"), 1);
}

} // namespace
} // namespace Ads
