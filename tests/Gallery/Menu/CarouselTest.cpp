/*
 * Opens the menu with a banner document and watches how the carousel turns, is dragged, leads to
 * its targets and loads its images. The fixture feeds the document to the banner service before
 * the menu is built, and then measures tiles in the running scene against the carousel's viewport.
 * Time passes in simulated frames, so waits are exact, while image loads run against a local
 * server and are awaited with a time limit. The log serves as evidence where nothing on the screen
 * changes.
 */
#include "TestMenu.h"

#include "Core/Game/GameManager.h"
#include "Gallery/Carousel/CarouselBuilder.h"
#include "Platform/Assets/ImageCodecs.h"
#include "Support/Platform/LoopbackServer.h"

#include <fmt/ranges.h>
#include <gmock/gmock.h>

namespace UI::MainMenu {
namespace {

using namespace Platform;
using namespace Testing;
using namespace testing;
using CarouselBanner::CarouselBannerService;

struct Banners : Test, TestMenu {
    Banners() : TestMenu({.carouselBannerSettingsUrl = "https://packaged.invalid/carousel.json"}) {
        AddBook("Birds", 101, 20);
        AddBook("Cats", 201, 2);
    }

    // The service has to hold the new document before the menu is built, because the carousel is
    // made from it during Open. Calling this again in one test replaces the banners.
    void OpenWith(std::string_view document) {
        CarouselBannerService::LoadConfig(document);
        CarouselBannerService::Init();
        Open();
    }

    /// Banner n leads to page n.
    void OpenWithBanners(int count, const std::string& url = {}) {
        std::vector<std::string> entries;
        for (int id = 1; id <= count; ++id)
            entries.push_back(fmt::format(R"({{"pageid":{},"banner_url":"{}"}})", id, url));
        OpenWith(fmt::format("[{}]", fmt::join(entries, ",")));
    }

    /// How far right of the middle of the screen that banner is, in screen widths.
    static float OffsetOf(int number) {
        const Box& viewport = *Scene::FindFirst<Carousel>()->scrollRect->viewport;
        // Banners are numbered from 1 here, while the list of tiles starts at 0.
        const Node& tile = Scene::FindAll<CarouselElementSimpleImage>().at(number - 1)->Owner();
        return (tile.Require<Box>().RectIn(viewport.Owner()).Center().x - viewport.LocalRect().Center().x) /
               viewport.Width();
    }

    // Both the tile's place and the carousel's own index have to agree, so a carousel still in
    // motion or one with a stale index fails.
    static bool RestsOn(int number) {
        return std::abs(OffsetOf(number)) < 0.002f && Scene::FindFirst<Carousel>()->CurrentIndex() == number - 1;
    }

    // Negative pixels drag to the left, towards the next banner. Fewer frames for the same
    // distance make a faster drag, and the wait afterwards lets the carousel come to rest.
    void DragBanner(float pixels, int frames) {
        const Vec2 middle(GALLERY_POINT.x, FindItem("CarouselBanner")->rect.Center().y);
        Drag(middle - Vec2(pixels / 2, 0), middle + Vec2(pixels / 2, 0), frames);
        StepSeconds(1.5f);
    }
};

TEST_F(Banners, MoveOnEveryFiveSecondsAndComeRoundFromTheRight) {
    for (const int count : {1, 2, 3}) {
        SCOPED_TRACE(count);
        OpenWithBanners(count);
        EXPECT_EQ(Scene::Find("Dots")->ChildCount(), count);
        // One turn more than there are banners covers the way round. With three, turn 2 rests on
        // banner 3 and expects banner 1 next, and turn 3 rests on banner 1 again.
        for (int turn = 0; turn <= count; ++turn) {
            const int next = (turn + 1) % count + 1;
            EXPECT_TRUE(RestsOn(turn % count + 1));
            float offset = OffsetOf(next);
            EXPECT_NEAR(offset, count > 1 ? 1 : 0, 0.002f);
            for (int frame = 0; frame < 300; ++frame) {
                Step();
                // The step is the old offset minus the new one, positive when the tile moves left.
                // The bounds forbid moving back and jumping by a tenth of the width in a frame, so
                // the first banner has to slide in from the right after the last.
                const float step = std::exchange(offset, OffsetOf(next)) - OffsetOf(next);
                ASSERT_THAT(step, AllOf(Gt(-0.002f), Lt(0.1f)));
            }
        }
    }
}

TEST_F(Banners, DragSettlesOnTheNearestAndStartsTheWaitAgain) {
    OpenWithBanners(3);
    DragBanner(-100, 60);
    EXPECT_TRUE(RestsOn(1));
    DragBanner(400, 60);
    EXPECT_TRUE(RestsOn(3));
    DragBanner(-200, 10);
    EXPECT_TRUE(RestsOn(1)) << "a flick carries on";
    // The drag already included 1.5 seconds of rest, so this check comes 4.5 seconds after it,
    // short of the five second wait, and the next one at 6.5 seconds is past it.
    StepSeconds(3);
    EXPECT_TRUE(RestsOn(1));
    StepSeconds(2);
    EXPECT_TRUE(RestsOn(2));
    EXPECT_EQ(log.Count("OnClickedBannerHandler"), 0);

    OpenWithBanners(1);
    DragBanner(-400, 10);
    EXPECT_TRUE(RestsOn(1));
}

TEST_F(Banners, LeadToTheirBookOrPicture) {
    // The null, the empty and the disabled entry make no tile, which leaves three. Cats carries a
    // page as well, and its book wins.
    OpenWith(R"([null, {}, {"category_name":"Birds","disable":true}, {"category_name":"Cats","pageid":101},
                 {"category_name":"Fish"}, {"pageid":111}])");
    ASSERT_THAT(Scene::FindAll<CarouselElementSimpleImage>(), SizeIs(3));
    Press("CarouselBanner");
    EXPECT_EQ(ActiveBook(), "Cats");

    DragBanner(-400, 60);
    Press("CarouselBanner");
    EXPECT_EQ(log.Count("Banner book=Fish not found."), 1);

    DragBanner(-400, 60);
    Press("CarouselBanner");
    EXPECT_EQ(ActiveBook(), "All");
    EXPECT_EQ(PicturesInView().at(0), 111);
    EXPECT_FALSE(IsShown("CarouselBanner")) << "it makes room as the gallery scrolls";
}

TEST_F(Banners, PlaceIsRestoredWithTheBannerOpenHalfOpenOrAway) {
    OpenWithBanners(2);
    for (const float steps : {0.0f, 0.5f, 8.0f, 30.0f}) {
        SCOPED_TRACE(steps);
        Scroll(steps);
        const std::string name = fmt::format("Page_{}", PicturesInView().at(2));
        // Open has to bring the tapped picture back to this height, whatever part of the banner
        // was still in view.
        const float height = FindItem(name)->rect.y;
        Press(name);
        Open();
        ASSERT_TRUE(IsShown(name));
        EXPECT_NEAR(FindItem(name)->rect.y, height, 3);
    }
}

TEST_F(Banners, WithNoneTheGalleryTakesTheirRoom) {
    for (const std::string_view document : {"[]", "[null]", "<html>"}) {
        SCOPED_TRACE(document);
        OpenWith(document);
        EXPECT_FALSE(Scene::Find("Carousel"));
        EXPECT_GT(FindItem("GalleryHeader_All")->rect.y, 850);
    }
    EXPECT_THAT(log.TakeExceptions(), SizeIs(1));
}

TEST_F(Banners, UnusableImageLeavesTheLoadingLook) {
    LoopbackServer server;
    server.Serve("/junk.png", "no image");
    for (const std::string& url :
         {std::string(" "), std::string("::not a url"), server.Url("/junk.png"), server.Url("/missing.png")}) {
        SCOPED_TRACE(url);
        // Without clearing, the error of the previous address would end the wait below at once.
        log.Clear();
        OpenWithBanners(1, url);
        EXPECT_TRUE(StepUntil([&] { return log.Count("CarouselBuilder texture loader error") > 0; }, 10));
        EXPECT_TRUE(Scene::FindFirst<CarouselElementSimpleImage>()->loadingIndicator->ActiveSelf());
        EXPECT_TRUE(FindItem("Page_101")->clickable);
    }
}

TEST_F(Banners, ImageThatComesAfterTheMenuWasLeftIsDroppedAndShownNextTime) {
    LoopbackServer server;
    server.Serve("/slow.png", {.body = std::string(AsText(EncodePng(Bitmap(4, 4, Color::White())))),
                               .manner = LoopbackServer::Reply::Manner::Halting});
    OpenWithBanners(1, server.Url("/slow.png"));
    Press("Page_101");
    ASSERT_TRUE(Game::GameManager::IsGameSceneActive());
    // The reply is held back until here, when the tile that asked for it is already gone.
    server.Release();
    EXPECT_TRUE(StepUntil([&] { return log.Count("destroyed before texture loaded") == 1; }, 10));

    Open();
    const auto* tile = Scene::FindFirst<CarouselElementSimpleImage>();
    EXPECT_TRUE(StepUntil([&] { return tile->image->GetTexture() != nullptr; }, 10));
    EXPECT_FALSE(tile->loadingIndicator->ActiveSelf());
    // A single request shows that the image dropped by the first menu was kept for the second.
    EXPECT_EQ(server.Count("/slow.png"), 1);
}

} // namespace
} // namespace UI::MainMenu
