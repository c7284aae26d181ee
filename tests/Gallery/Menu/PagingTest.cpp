/*
 * Drives the assembled menu as a player would, with drags, wheel turns, taps and pauses, and
 * checks which book and pictures are in view afterwards. Paging joins the test base to the menu
 * harness, so its tests call Open, Swipe or Press directly on a library that the constructor has
 * filled. Changes to pages or books are made before Open, which loads the menu scene anew. The
 * last used book is kept in GameManager and outlasts such a reload, which several tests build on.
 */
#include "TestMenu.h"

#include "Core/Game/GameManager.h"
#include "Core/Game/SceneService.h"
#include "Platform/Network/HttpClient.h"
#include "Platform/Runtime/Application.h"

#include <gmock/gmock.h>

namespace UI::MainMenu {
namespace {

using namespace Platform;
using namespace Testing;
using namespace testing;
using Content::Library;
using Game::GameManager;

/// The books "All", "Birds" (101 to 120), "Cats" (201 to 220) and "Dogs" (301 and 302).
struct Paging : Test, TestMenu {
    Paging() {
        // "All" lists undated pages in the order they were added here, so it starts with 301,
        // while the tabs run All, Birds, Cats, Dogs.
        AddBook("Dogs", 301, 2);
        AddBook("Cats", 201, 20);
        AddBook("Birds", 101, 20);
    }

    static std::uint32_t FirstInView() { return PicturesInView().at(0); }
};

TEST_F(Paging, SwipeOfAFifthTurnsThePageAndTheTabFollows) {
    Open();
    EXPECT_EQ(ActiveBook(), "All");
    // The rows form one journey, each starting where the one before ended. With a gallery 540
    // wide, 0.15 is a drag of 81 units and springs back, while 0.3 is 162 units and turns the
    // page. The first row pulls before the first book and the seventh past the last; both stay
    // put.
    const std::tuple<float, std::string, std::uint32_t> swipes[] = {
        {-0.8f, "All", 301}, {0.15f, "All", 301}, {0.3f, "Birds", 101}, {-0.15f, "Birds", 101},
        {0.9f, "Cats", 201}, {0.3f, "Dogs", 301}, {0.9f, "Dogs", 301},  {-0.3f, "Cats", 201},
    };
    for (const auto& [distance, book, first] : swipes) {
        SCOPED_TRACE(distance);
        Swipe(distance);
        EXPECT_EQ(ActiveBook(), book);
        EXPECT_EQ(GameManager::Instance().LastUsedBookAlias, book);
        EXPECT_EQ(FirstInView(), first);
    }
    EXPECT_TRUE(GameManager::CanSwitchScene()) << "a swipe opened a picture";
    EXPECT_THAT(Errors(), IsEmpty());
}

TEST_F(Paging, UprightDragScrollsTheBookAndOneThatWasLeftIsBackAtItsTop) {
    Open();
    Press("GalleryHeader_Birds");
    EXPECT_FALSE(IsShown("ScrollToTop"));
    // The drag goes 650 units up but also 70 sideways, so it shows that the main direction decides
    // and the page does not turn.
    Drag({270, 150}, {200, 800}, 20);
    StepSeconds(3);
    EXPECT_EQ(ActiveBook(), "Birds");
    EXPECT_GT(FirstInView(), 106);
    Press("ScrollToTop");
    EXPECT_EQ(FirstInView(), 101);
    EXPECT_FALSE(IsShown("ScrollToTop"));

    Scroll(12);
    EXPECT_TRUE(IsShown("ScrollToTop"));
    // Birds is left while scrolled down, so finding 101 on the return means its position was
    // reset.
    Press("GalleryHeader_Dogs");
    EXPECT_THAT(PicturesInView(), ElementsAre(301, 302));
    EXPECT_FALSE(IsShown("ScrollToTop"));
    Press("GalleryHeader_Birds");
    EXPECT_EQ(FirstInView(), 101);
}

TEST_F(Paging, ComingBackFromAPictureRestoresThePlaceAndShowsTheNewPreview) {
    Open();
    Press("GalleryHeader_Cats");
    Scroll(10);
    const std::uint32_t id = PicturesInView().at(2);
    const std::string name = fmt::format("Page_{}", id);
    // The place is noted before the tap, because the tap leaves the menu and its tiles.
    const Rect place = FindItem(name)->rect;
    Press(name);
    EXPECT_EQ(GameManager::Instance().SelectedPageId, id);
    // The index is zero-based within the book, so picture 207 would be stored as 6.
    EXPECT_EQ(GameManager::Instance().LastPageItemIndex, id - 201);
    ASSERT_TRUE(GameManager::IsGameSceneActive());

    SaveColoring(Library::Pages().Get(id));
    Open();
    EXPECT_EQ(ActiveBook(), "Cats");
    ASSERT_TRUE(IsShown(name));
    EXPECT_NEAR(FindItem(name)->rect.y, place.y, 1);
    // A dark pixel at the middle of the old place shows that the tile now draws the saved
    // coloring.
    EXPECT_LT(Screenshot().At(int(place.Center().x), int(place.Center().y)).r, 50);
    Swipe(-0.5f);
    EXPECT_EQ(FirstInView(), 101);
}

TEST_F(Paging, NewestComeFirstAfterTodaysPictureAndFutureOnesNotAtAll) {
    // Spelling out std::pair in the first entry fixes the element type; the other braces then
    // convert to it.
    for (const auto& [id, from] : {std::pair(105, "20240301"), {110, "20240310"}, {101, "20240401"}}) {
        Library::Pages().Get(id)->from = from;
        Library::Pages().Get(id)->UpdatePageStatus();
    }
    ASSERT_TRUE(Library::UpdateDailyImagesFromJSON(R"({"dailyPages":[{"id":101}]})"));
    Open();
    // 101 leads as the daily picture although its own date is still to come. The dated 110 and 105
    // follow, newest first, and then the undated pages from 301 on.
    EXPECT_THAT(PicturesInView(4), ElementsAre(101, 110, 105, 301));
    Swipe(0.5f);
    // In its own book 101 has no daily role, so its future date keeps it out and 102 follows the
    // dated ones.
    EXPECT_THAT(PicturesInView(3), ElementsAre(110, 105, 102));
}

TEST_F(Paging, OfflineOnlyCachedPreviewsAreListedAndALostBookGivesWayToAll) {
    HttpClient::Current().networkReachable = false;
    for (const int id : {301, 302, 201})
        Library::Pages().Get(id)->hasCachedPreview = false;
    GameManager::Instance().LastUsedBookAlias = "Dogs";
    Open();
    EXPECT_EQ(ActiveBook(), "All");
    EXPECT_EQ(FirstInView(), 202);
    EXPECT_FALSE(IsShown("GalleryHeader_Dogs"));
    // Three books remain, at indexes 0 to 2, so index 3 has no scroll.
    EXPECT_FALSE(Gallery().GetInnerScroll(3));
}

TEST_F(Paging, BottomBarSelectsItsBooksOnceTheyHavePictures) {
    Open();
    EXPECT_FALSE(IsShown("Rewards"));
    // The player's own book is still empty here, so the tap leaves the selection as it was.
    Press("MyArtworks");
    EXPECT_EQ(ActiveBook(), "All");

    Library::Books().MyImages()->AddPage(205);
    Open();
    Press("MyArtworks");
    EXPECT_THAT(PicturesInView(), ElementsAre(205));
    Press("Home");
    EXPECT_EQ(ActiveBook(), "All");
    EXPECT_EQ(FirstInView(), 301);
}

TEST_F(Paging, StripKeepsTheSelectedTabInViewAndUnderlined) {
    const auto isUnderlined = [](std::string_view tab) {
        const Node& line = *Scene::Find("Indicator");
        // Both rectangles are taken relative to the indicator's parent, so they can be compared
        // however far the strip has scrolled.
        const Rect wanted = Scene::Find(tab)->Require<Box>().RectIn(*line.Parent());
        const Rect rect = line.Require<Box>().RectIn(*line.Parent());
        return std::abs(rect.x - wanted.x) + std::abs(rect.width - wanted.width) < 1;
    };
    Open();
    Press("GalleryHeader_Cats");
    EXPECT_TRUE(isUnderlined("GalleryHeader_Cats")) << "with tabs that all fit";

    for (std::uint32_t i = 0; i < 4; ++i)
        AddBook(fmt::format("Elephants of kind {}", i), 400 + i, 1);
    Open();
    const std::string last = "GalleryHeader_Elephants of kind 3";
    EXPECT_FALSE(IsShown(last));
    // The reopened menu starts on Cats, so five page turns pass Dogs and the first three new books
    // and end on the last one.
    for (int i = 0; i < 5; ++i)
        Swipe(0.5f);
    ASSERT_TRUE(IsShown(last));
    EXPECT_TRUE(isUnderlined(last));
    const float left = FindItem(last)->rect.x;
    // The reload must bring the strip back to the same offset, not merely make the tab visible.
    Open();
    ASSERT_TRUE(IsShown(last));
    EXPECT_NEAR(FindItem(last)->rect.x, left, 1);
    EXPECT_THAT(Errors(), IsEmpty());
}

TEST_F(Paging, FastSwipingAndLeavingWhilePreviewsLoadLeavesNoPreviewHeld) {
    Open();
    for (int i = 0; i < 12; ++i) {
        // Three drags out of four go left and the fourth goes right, with the wheel turning down
        // and up in between. Nothing settles here, so tiles get new pictures while earlier
        // previews may still be loading.
        Drag({400, 400}, {i % 4 == 3 ? 539 : 100, 400}, 3);
        Wheel(GALLERY_POINT, i % 2 ? 9 : -14);
    }
    // The free function is called because the member of the same name would settle for a second
    // and let the loads finish.
    Testing::Press(*this, "GalleryHeader_Birds");

    // Pairs each tile, hidden ones included, with each page's preview. They are collected now as
    // plain ids and locations, since the tiles are gone once the scene changes.
    std::vector<std::pair<int, Content::Resource::ResourceLocation>> holds;
    for (const Tile* tile : Scene::FindAll<Tile>(Inactive::Included))
        for (const auto& page : Library::Pages().All())
            holds.emplace_back(tile->InstanceId(), *page->PreviewResource());
    const auto countHeld = [&] {
        return std::ranges::count_if(holds, [](const auto& hold) {
            return Content::Resource::VeshResourceLoader::IsResourceUsed(hold.first, hold.second);
        });
    };
    // Some holds must exist at this point, or the zero after leaving would prove nothing.
    EXPECT_GT(countHeld(), 0);
    // A tile may hold the preview it shows but none from pictures it showed before, so holds
    // cannot outnumber active tiles.
    EXPECT_LE(countHeld(), std::ssize(Scene::FindAll<Tile>()));
    LoadScene(Game::SceneService::START_SCENE_INDEX);
    Settle();
    EXPECT_EQ(countHeld(), 0);
    EXPECT_THAT(Errors(), IsEmpty());
}

TEST_F(Paging, BackKeyQuitsAndADayOldMenuGoesBackForContent) {
    Open();
    Pause();
    Resume();
    Settle();
    EXPECT_EQ(Scene::ActiveIndex(), Game::SceneService::MENU_SCENE_INDEX);
    PressKey(Key::Escape);
    // The exchange also clears the request, so the steps that follow run without a pending quit.
    EXPECT_TRUE(std::exchange(Application::Current().quitRequested, false));

    Pause();
    GameClock().Advance(TimeSpan::FromHours(25));
    Resume();
    Settle();
    EXPECT_EQ(Scene::ActiveIndex(), Game::SceneService::START_SCENE_INDEX);
}

TEST(SmallGallery, OneBookHasNoTabsAndStaysPut) {
    TestMenu menu;
    menu.AddPage(1);
    menu.Open();
    EXPECT_FALSE(IsShown("GalleryHeader_All"));
    const Rect place = FindItem("Page_1").value().rect;
    menu.Swipe(0.8f);
    // Index 1 lies past the single book, so the call must leave the view where it is.
    menu.Gallery().ScrollToPageImmediate(1);
    menu.Settle();
    EXPECT_NEAR(FindItem("Page_1").value().rect.x, place.x, 1);
    EXPECT_NEAR(FindItem("Page_1").value().rect.y, place.y, 1);
}

TEST(SmallGallery, WithNothingToShowItSaysSo) {
    TestMenu menu;
    menu.Open();
    EXPECT_THAT(menu.Errors(), ElementsAre(HasSubstr("GridBuilder: failed - no pages to build")));
    EXPECT_FALSE(menu.Gallery().GetInnerScroll(0));
}

} // namespace
} // namespace UI::MainMenu
