/*
 * Checks cross-promotion from two sides: the offers that CrossPromoManager draws from a JSON list,
 * and the full-screen creatives that CrossPromoCreativeManager hands to the ad view. Both managers
 * are reached through static calls, so each test builds its AdsGame before it configures them. The
 * creative tests set the creatives before InitAds, because the first request then already looks
 * for one, and afterwards ask for ads and compare what the caller was given, what is on screen and
 * which links were opened.
 */
#include "Ads/CrossPromo/CrossPromoCreativeManager.h"
#include "Ads/CrossPromo/CrossPromoFullscreenController.h"
#include "Ads/CrossPromo/CrossPromoManager.h"
#include "Ads/Screen/FullscreenCreativeBehaviour.h"
#include "AdsGame.h"
#include "Core/Game/SceneService.h"
#include "Platform/Device/DeviceFacts.h"
#include "Platform/Device/Launcher.h"
#include "Platform/Scene/Scene.h"
#include "SharedUI/Gate/ParentalGate.h"
#include "SharedUI/Layout/Popups.h"
#include "Support/Platform/Interface.h"
#include "Support/Platform/LoopbackServer.h"

#include <gmock/gmock.h>

namespace Ads::CrossPromo {
namespace {

using namespace Platform;
using namespace Testing;
using namespace testing;
using UI::Ads::FullscreenCreativeBehaviour;

// Joins the names without a separator, so with one-letter names a whole draw reads as a string:
// "bc" is b followed by c, and the order counts in comparisons.
std::string Names(const OfferList& offers) {
    std::string names;
    for (const auto& offer : offers)
        names += offer->Name;
    return names;
}

// Overwrites enabled and weight on each entry, so that a test names only the fields it is about.
// The list is taken by value because its entries are moved into the configuration; an empty list
// gives a configuration without creatives.
void SetCreatives(std::vector<CrossPromoCreative> creatives) {
    CrossPromoCreativeConfig config;
    for (CrossPromoCreative& creative : creatives) {
        creative.enabled = true;
        creative.weight = 1;
        config.creatives.push_back(std::make_shared<CrossPromoCreative>(std::move(creative)));
    }
    CrossPromoCreativeManager::SetConfig(std::move(config));
}

TEST(Offers, AreForThisPlatformAndForAppsThatAreNotInstalled) {
    const AdsGame game("cross");
    // The null entry is skipped, a is dropped for its platform, and c stays because an offer
    // without a platform suits every one.
    ASSERT_TRUE(CrossPromoManager::LoadConfig(R"({"ItemsList": [null,
        {"Name": "a", "PackageName": "a", "Platform": "Amazon"},
        {"Name": "b", "PackageName": "b", "Platform": "Android", "W": 100},
        {"Name": "c", "PackageName": "c"}]})"));
    EXPECT_EQ(Names(CrossPromoManager::Instance().Offers), "bc");

    // Installed apps are filtered out when offers are drawn, not when they are loaded: the list
    // keeps both b and c, but a draw of five gives a single c and not five copies of it.
    DeviceFacts::Current().installedPackages.insert("b");
    CrossPromoManager::Randomize();
    EXPECT_THAT(CrossPromoManager::Instance().Offers, SizeIs(2));
    EXPECT_EQ(Names(CrossPromoManager::GetRandomOffers(5)), "c");

    DeviceFacts::Current().installedPackages.insert("c");
    EXPECT_FALSE(CrossPromoManager::HasOffers());
    EXPECT_THAT(CrossPromoManager::GetRandomOffers(5), IsEmpty());

    // Text that does not parse also clears the offers loaded before, so a failed load leaves none
    // behind.
    EXPECT_FALSE(CrossPromoManager::LoadConfig("{"));
    EXPECT_THAT(CrossPromoManager::Instance().Offers, IsEmpty());
}

TEST(Offers, DrawAvoidsRepeatsWhereItCanAndIsKeptWhileValid) {
    const AdsGame game("cross");
    CrossPromoManager::LoadConfig(R"({"ItemsList": [{"Name": "a", "PackageName": "a", "ImagePath": "1", "W": 1},
        {"Name": "b", "PackageName": "b", "ImagePath": "2", "W": 1}, {"Name": "c", "ImagePath": "3", "W": 1}]})");
    // Forty draws from three offers have to reuse them, but no two neighbours may be equal. That
    // is what adjacent_find reaching the end shows.
    const std::string drawn = Names(CrossPromoManager::GetOffers(40));
    EXPECT_THAT(drawn, SizeIs(40));
    EXPECT_EQ(std::ranges::adjacent_find(drawn), drawn.end()) << drawn;
    // A kept draw is returned whole: asking for 3 still gives the 40 names drawn before.
    EXPECT_EQ(Names(CrossPromoManager::GetOffers(3)), drawn);

    // Installing a makes the kept draw invalid. The next one is made anew, with the length now
    // asked for and only b and c in it.
    DeviceFacts::Current().installedPackages.insert("a");
    EXPECT_THAT(Names(CrossPromoManager::GetOffers(3)), MatchesRegex("[bc]{3}"));

    // Without weights the draw still fills up, with the first offer each time, so here the repeats
    // are accepted.
    CrossPromoManager::LoadConfig(R"({"ItemsList": [{"Name": "x"}, {"Name": "y"}]})");
    EXPECT_EQ(Names(CrossPromoManager::GetRandomOffers(3)), "xxx");
}

TEST(Creatives, MustBeEnabledNotInstalledAndFitTheScreen) {
    const AdsGame game("cross");
    DeviceFacts::Current().installedPackages.insert("installed");
    // The rows with both limits pin the screen's ratio: 0.5625 as the upper limit fits while 0.56
    // is too low, and 0.6 as the lower limit is too high. An upper limit without a lower one is
    // not applied, so 0.1 passes. The last row makes the whole document unparsable. Only the first
    // row spells out std::pair, from which the type of the others is deduced.
    for (const auto& [fields, valid] : {std::pair{R"("enabled": true)", true},
                                        {R"("weight": 5)", false},
                                        {R"("enabled": true, "packageName": "installed")", false},
                                        {R"("enabled": true, "maxAspectRatio": 0.1)", true},
                                        {R"("enabled": true, "minAspectRatio": 0.4, "maxAspectRatio": 0.5625)", true},
                                        {R"("enabled": true, "minAspectRatio": 0.4, "maxAspectRatio": 0.56)", false},
                                        {R"("enabled": true, "minAspectRatio": 0.6, "maxAspectRatio": 0.8)", false},
                                        {"]", false}}) {
        CrossPromoCreativeManager::LoadConfig(fmt::format(R"({{"creatives": [{{{}}}]}})", fields));
        EXPECT_EQ(CrossPromoCreativeManager::HasCreatives(), valid) << fields;
        EXPECT_EQ(CrossPromoCreativeManager::Random() != nullptr, valid) << fields;
    }
}

TEST(Creatives, BrokenOnesEndTheRequestAndDoNotBlockLaterOnes) {
    // Each row fails at a different point: nothing to choose from, addresses that are empty or
    // relative, a picture that is missing or is really text, a local name that climbs out of its
    // folder, and a file address.
    const std::vector<CrossPromoCreative> brokenLists[] = {
        {},
        {{.creativeUrl = ""}, {.creativeUrl = "relative.png"}},
        {{.creativeUrl = "https://packaged.invalid/missing.png"}, {.creativeUrl = "https://packaged.invalid/text.png"}},
        {{.localCreativeUrl = "../site/creative"}},
        {{.creativeUrl = "file:///creative.png"}},
    };
    for (const auto& broken : brokenLists) {
        // The distance from the first row is the row's index, which names the failing case in the
        // output.
        SCOPED_TRACE(&broken - brokenLists);
        AdsGame game("cross");
        game.WriteFile("site/text.png", "not a picture");
        game.WriteFile("resources/BuiltIn.png", AdsGame::Picture());
        SetCreatives(broken);
        game.InitAds();
        game.StepSeconds(2);
        EXPECT_EQ(FullscreenCreativeBehaviour::Instance()->Creative(), nullptr);
        // An upper bound is enough here: it shows that the retries come to an end instead of going
        // on in every frame.
        EXPECT_LE(game.log.Count(".RequestNewAd"), 2 * CrossPromoFullscreenController::MAX_ATTEMPTS);

        SetCreatives({{.localCreativeUrl = "BuiltIn"}});
        // Nothing is prepared at this point, so the caller is rewarded without an ad. The second
        // call below finds the working creative ready and shows it.
        game.AskForVideo();
        EXPECT_THAT(game.outcomes, ElementsAre("reward"));
        game.AskForVideo();
        EXPECT_TRUE(game.AdIsUp());
    }
}

TEST(Creatives, OnlyOneIsDownloadedAgainAfterAFailure) {
    LoopbackServer server;
    AdsGame game("cross",
                 R"("mediation": {"placements": [{"placement": "Rewarded", "sources": [{"name": "cross"}]}]})");
    const auto view = FullscreenCreativeBehaviour::Instance();
    SetCreatives({{.creativeUrl = server.Url("/a.png")}});
    game.InitAds();
    // The picture may be served only after the first attempt has failed; otherwise that attempt
    // would succeed and the count below would be 1.
    ASSERT_TRUE(game.StepUntil([&] { return !view->Creative(); }));

    server.Serve("/a.png", AdsGame::Picture());
    game.AskForVideo();
    ASSERT_TRUE(game.StepUntil([&] { return view->TextureReady(); }));
    // One failed download and one good one. A higher count would mean that the picture was fetched
    // more often than it was asked for.
    EXPECT_EQ(server.Count("/a.png"), 2);
}

TEST(Creatives, TapLeadsToTheAppOrToAWebLinkAndCompletesTheCaller) {
    struct Case {
        const char* url;
        std::deque<std::string> opened;
    };
    // Without a web link the tap goes to the store page of the package, whose "&" has to be
    // escaped as %26 to stay inside the id. A link with the file scheme opens nothing, yet the
    // caller still gets the reward and the click is logged once.
    for (const Case& row : {Case{"", {"market://details?id=a%26b"}},
                            {"https://example.org/app", {"https://example.org/app"}},
                            {"file:///etc/passwd", {}}}) {
        SCOPED_TRACE(row.url);
        AdsGame game("cross", R"("dpgc": true)");
        SetCreatives({{.creativeUrl = std::string(AdsGame::PICTURE_URL), .packageName = "a&b", .url = row.url}});
        game.InitAds();
        game.AskForVideo();

        game.Tap({270, 480});
        EXPECT_EQ(Launcher::Current().openedLinks, row.opened);
        EXPECT_THAT(game.outcomes, ElementsAre("reward"));
        EXPECT_EQ(
            game.log.Count(fmt::format(R"("adsclick", "crosspromo", "rewarded", "{}", "a&b")", AdsGame::PICTURE_URL)),
            1);
    }
}

TEST(Creatives, GateHoldsTheTapEvenIfTheCreativeIsClosedMeanwhile) {
    auto settings = AdsGame::AllOn();
    // This setting puts the parental gate between the tap and the link.
    settings.familyFriendly = true;
    AdsGame game("cross", "", settings);
    game.SetScene(Game::SceneService::GAME_SCENE_INDEX, UI::BuildMenuPopups);
    game.LoadScene(Game::SceneService::GAME_SCENE_INDEX);
    game.InitAds();
    game.AskForVideo();

    game.Tap({270, 480});
    EXPECT_THAT(Launcher::Current().openedLinks, IsEmpty());
    // While the gate waits, both the configuration and the view lose the creative. The pending
    // action therefore has to carry what it needs by itself, and must not complete the caller a
    // second time.
    CrossPromoCreativeManager::SetConfig({});
    FullscreenCreativeBehaviour::Instance()->Hide();
    UI::MainMenu::ParentalGate::RunPendingAction();

    EXPECT_THAT(Launcher::Current().openedLinks, ElementsAre("market://details?id=org.example.app"));
    EXPECT_THAT(game.outcomes, ElementsAre("reward"));
}

TEST(Creatives, SecondVisitToTheStartSceneKeepsThePreparedOne) {
    AdsGame game("cross");
    game.InitAds();
    game.LoadScene(Game::SceneService::START_SCENE_INDEX);
    game.Settle();

    // The second load must neither add another view nor drop the creative that the first one
    // prepared.
    EXPECT_THAT(Scene::FindAll<FullscreenCreativeBehaviour>(), SizeIs(1));
    game.AskForInterstitial();
    EXPECT_TRUE(game.AdIsUp());
}

} // namespace
} // namespace Ads::CrossPromo
