/*
 * Checks where promotional offers are mixed in among the pictures and how their tiles behave in
 * the menu. Placement is tested on the mixed list alone, without a scene, while names, images and
 * taps need an open menu. The offers are replaced before a case that needs another grid or image
 * address. A local server supplies unusable or late images.
 */
#include "TestMenu.h"

#include "Ads/CrossPromo/CrossPromoOffer.h"
#include "Platform/Assets/ImageCodecs.h"
#include "Platform/Device/DeviceFacts.h"
#include "Platform/Device/Launcher.h"
#include "Platform/Network/HttpClient.h"
#include "Platform/Toolkit/Drawing/Text.h"
#include "Support/Platform/LoopbackServer.h"

#include <gmock/gmock.h>

namespace UI::MainMenu::GridBuilder {
namespace {

using namespace Platform;
using namespace Testing;
using namespace testing;

struct Offers : Test, TestMenu {
    Offers() : TestMenu({.crossPromoURL = "https://packaged.invalid/offers.json", .familyFriendly = true}) {}

    // Returns the indexes of the offers in the mixed list, where offers take up places too. The
    // size check makes sure that no picture is lost in the mixing.
    static std::vector<int> Places(int pageCount, bool preferCommon = false) {
        const MainMenuBuilder::PageList pages(pageCount, std::make_shared<Content::Page>());
        const auto elements = MainMenuBuilder::MixCrossPromo(preferCommon, pages, pageCount);
        std::vector<int> places;
        for (int i = 0; i < std::ssize(elements); ++i)
            if (elements[i].IsCrossPromo())
                places.push_back(i);
        EXPECT_EQ(elements.size(), pages.size() + places.size());
        return places;
    }

    static UICrossPromoItem& OfferTile() { return Scene::Find("Offer")->Require<UICrossPromoItem>(); }
};

TEST_F(Offers, StandAtTheServersIntervalAndAlwaysBeforeAPicture) {
    // An interval of 10 puts offers 11 places apart, as the offer itself counts: 2, 13, 24. A
    // start beyond the first stretch wraps round, so 15 becomes 15 - 11 = 4. An offer that would
    // follow the last picture is left out, as with start 1 and a single picture. The largest
    // values check that adding one to the interval does not overflow.
    const std::tuple<std::string_view, int, std::vector<int>> cases[] = {
        {R"("s":2,"i":10)", 100, {2, 13, 24, 35, 46, 57, 68, 79, 90, 101}},
        {R"("s":15,"i":10)", 30, {4, 15, 26}},
        {R"("s":0,"i":1)", 3, {0, 2, 4}},
        {R"("s":0,"i":5)", 1, {0}},
        {R"("s":1,"i":5)", 1, {}},
        {R"("s":0,"i":5)", 0, {}},
        {R"("s":2147483647,"i":1)", 3, {1, 3}},
        {R"("s":1,"i":2147483647)", 3, {1}},
        {R"("s":2147483647,"i":2147483647)", 3, {}},
    };
    for (const auto& [grid, pages, places] : cases) {
        SCOPED_TRACE(grid);
        AddOffers(fmt::format(R"("gc":{{{}}})", grid));
        EXPECT_EQ(Places(pages), places);
    }
}

TEST_F(Offers, RunOutAndAreLeftOutOfflineAndWhereUnwanted) {
    AddOffers(R"("gc":{"s":0,"i":1})");
    EXPECT_THAT(Places(5, true), IsEmpty());
    // Offers for installed packages drop out. What is left fills the first place and no more,
    // although an interval of 1 would have room for others.
    DeviceFacts::Current().installedPackages = {"one", "two"};
    EXPECT_THAT(Places(5), ElementsAre(0));
    HttpClient::Current().networkReachable = false;
    EXPECT_THAT(Places(5), IsEmpty());
}

TEST_F(Offers, WithAnUnusableImageKeepTheirNameAndOpenOnlyPastTheGate) {
    LoopbackServer server;
    server.Serve("/junk.png", "no image");
    AddPage(1);
    for (const std::string& url : {std::string(), std::string("::not a url"), server.Url("/junk.png")}) {
        SCOPED_TRACE(url);
        // Each address has to cause an error of its own, so the earlier ones are cleared before
        // the wait.
        log.Clear();
        AddOffers(R"("gc":{"s":0,"i":5},"dpgc":true)", url);
        Open();
        ASSERT_TRUE(StepUntil([&] { return log.Count("WWW download error") > 0; }, 10));
        EXPECT_TRUE(IsShown("NoPicture") && IsShown("Page_1"));
        EXPECT_THAT(OfferTile().Name->GetText(), AnyOf("ONE", "TWO", "THREE"));
    }
    Press("Offer");
    EXPECT_THAT(Launcher::Current().openedLinks, SizeIs(1));

    // Without the extra flag the tap opens the gate and no link, so the count of opened links
    // stays at 1.
    AddOffers(R"("gc":{"s":0,"i":5})");
    Open();
    Press("Offer");
    EXPECT_THAT(Launcher::Current().openedLinks, SizeIs(1));
    EXPECT_FALSE(FindItem("Page_1")->clickable) << "the gate covers the gallery";
}

TEST_F(Offers, LongNameShrinksToStayOnItsTileAndAShortOneDoesNot) {
    AddPage(1);
    AddOffers(R"("gc":{"s":0,"i":5})");
    Open();
    for (const std::string_view name : {"A game with a really long name indeed", "Go"}) {
        SCOPED_TRACE(name);
        // The same tile shows both names in turn, so the size fitted to the long one must not
        // stick to the short one.
        OfferTile().Show(std::make_shared<::Ads::CrossPromo::CrossPromoOffer>(
            ::Ads::CrossPromo::CrossPromoOffer{.Name = std::string(name), .PackageName = "one", .W = 1}));
        Settle();
        const Rect tile = FindItem("Offer").value().rect;
        const Rect text = FindItem(OfferTile().Name->GetText()).value().rect;
        EXPECT_GE(text.x, tile.x);
        EXPECT_LE(text.x + text.width, tile.x + tile.width);
        // The length test tells the two names apart: "Go" has two letters and must keep its full
        // size.
        EXPECT_EQ(OfferTile().Name->FittedFontSize() < OfferTile().Name->FontSize(), name.size() > 2);
    }
}

TEST_F(Offers, LateImageDoesNotLandOnTheNextOffer) {
    LoopbackServer server;
    const auto png = [](int size) { return std::string(AsText(EncodePng(Bitmap(size, size, Color::White())))); };
    server.Serve("/slow.png", {.body = png(4), .manner = LoopbackServer::Reply::Manner::Silent});
    server.Serve("/quick.png", png(8));
    AddPage(1);
    AddBook("Cats", 2, 1);
    AddOffers(R"("gc":{"s":0,"i":5})", server.Url("/slow.png"));
    Open();
    // The reference is taken before the swipe, while the tile of the first book is the one to be
    // found.
    UICrossPromoItem& tile = OfferTile();
    Swipe(0.5f); // The offer of this book keeps the slow image wanted.

    const auto next = std::make_shared<::Ads::CrossPromo::CrossPromoOffer>();
    next->ImagePath = server.Url("/quick.png");
    tile.Show(next);
    ASSERT_TRUE(StepUntil([&] { return tile.OfferCover->GetSprite() != nullptr; }, 10));
    // Remembers the quick image, so that a late replacement can be told from it.
    const auto cover = tile.OfferCover->GetSprite();
    server.Release();
    // The tile now in view receives the slow image. Waiting for it proves that the late reply has
    // arrived before the other tile is checked.
    ASSERT_TRUE(StepUntil([] { return !IsShown("NoPicture"); }, 10));
    EXPECT_EQ(tile.OfferCover->GetSprite(), cover);
}

} // namespace
} // namespace UI::MainMenu::GridBuilder
