// The single grid and the preview window, which the menu does not use.

#include "TestMenu.h"

#include "Core/Game/GameManager.h"
#include "Core/Game/SceneService.h"
#include "Gallery/Grid/GridBuilder.h"
#include "Gallery/Grid/PagePreviewVisibilityController.h"
#include "Gallery/Layout/GalleryLayout.h"
#include "SharedUI/Layout/Widgets.h"

#include <gmock/gmock.h>

namespace UI::MainMenu::GridBuilder {
namespace {

using namespace Platform;
using namespace Testing;
using namespace testing;
using Game::GameManager;
using Game::SceneService;

// Builds a menu scene around one grid, which refills a single container when a tab is pressed. The
// builder needs the cell template, the tabs and the container before it starts.
void BuildSingleGridMenu(Node& root) {
    const Element column = Column(PortraitScreen(root, "Menu"), "Column");
    auto& builder = column.Add<GridBuilder>();
    builder.PageAndPromoTemplate = BuildPictureCell;
    builder.HeaderBuilder = BuildTabs(column);
    builder.Container = BuildGalleryPage(column);
}

TEST(SingleGrid, TabReplacesThePicturesAndAShorterBookLeavesNoneOver) {
    TestMenu menu({.galleryEnabled = true});
    menu.SetScene(SceneService::MENU_SCENE_INDEX, BuildSingleGridMenu);
    menu.AddBook("Birds", 101, 20);
    menu.AddBook("Cats", 201, 3);
    menu.Open();
    EXPECT_THAT(menu.PicturesInView(3), ElementsAre(101, 102, 103));
    menu.Scroll(30);
    EXPECT_TRUE(IsShown("Page_203"));

    menu.Press("GalleryHeader_Cats");
    EXPECT_THAT(menu.PicturesInView(), ElementsAre(201, 202, 203));
    // Scrolling as far as in the long list must not uncover cells left over from it.
    menu.Scroll(30);
    EXPECT_THAT(menu.PicturesInView(), ElementsAre(201, 202, 203));

    menu.Press("GalleryHeader_Birds");
    EXPECT_THAT(menu.PicturesInView(4), ElementsAre(101, 102, 103, 104));
    // The jump takes a picture's id, not its place in the book.
    Scene::FindFirst<GridBuilder>()->ScrollToPageImmediate(109);
    menu.Settle();
    EXPECT_THAT(menu.PicturesInView(1), ElementsAre(109));
    EXPECT_LT(GameManager::Instance().LastPagePosition, 0.9f);
    menu.Press("Page_110");
    // The index counts from 0 within the open book: picture 110 is the tenth from 101 on, so 9.
    EXPECT_EQ(GameManager::Instance().LastPageItemIndex, 9);
    EXPECT_THAT(menu.Errors(), IsEmpty());
}

TEST(SingleGrid, WithoutTabsItShowsTheWholeLibraryOrSaysThatThereIsNone) {
    TestMenu menu;
    menu.SetScene(SceneService::MENU_SCENE_INDEX, BuildSingleGridMenu);
    menu.Open();
    EXPECT_THAT(menu.Errors(), ElementsAre(HasSubstr("no pages to build")));

    // Cats is added first, yet the pictures of Birds are expected in front.
    menu.AddBook("Cats", 201, 2);
    menu.AddBook("Birds", 101, 2);
    int built = 0;
    // Added after the first Open, so the counter covers just the second build and must end at
    // exactly 1.
    GameManager::Events().OnMainMenuBuildingCompleted.Add(&menu, [&] { ++built; });
    menu.Open();
    EXPECT_THAT(menu.PicturesInView(), ElementsAre(101, 102, 201, 202));
    EXPECT_FALSE(IsShown("GalleryHeader_All"));
    EXPECT_EQ(built, 1);
}

/// Two columns in a view that is twice as high as wide, so that a tile's window reaches six rows each way.
struct PreviewWindow : Test, TestMenu {
    /// A page of tiles for the pictures from 1 on.
    std::vector<UIPageItem*> AddTiles(int pageNumber, std::uint32_t count) {
        const Element cells = Panel(screen, "Cells");
        std::vector<UIPageItem*> tiles;
        for (std::uint32_t id = 1; id <= count; ++id) {
            // A picture already in the library is reused, so tiles on two pages can show the same
            // one. The test of shared pictures rests on this.
            const auto known = Content::Library::Pages().Get(id);
            UIPageItem& tile = *Instantiate(Template<UIGridItemsConteiner>(BuildPictureCell), cells).PageItem;
            tile.Init(known ? known : AddPage(id));
            window.Add(tile, pageNumber);
            tiles.push_back(&tile);
        }
        return tiles;
    }

    static ScrollView& BuildView(Node& parent) {
        const auto panel = ScrollPanel(parent, "View", Axis::Vertical);
        panel.root.Size(500, 1000).Pin(Alignment::Center);
        Panel(panel.content.AsColumn(), "Filler").Height(5000);
        return panel.view;
    }

    // Members are initialised in the order of their declaration, and both the view and the window
    // are built on this screen, so it has to stay first.
    Node& screen = PortraitScreen(Scene::Root(), "Screen");
    ScrollView& view = BuildView(screen);
    PagePreviewVisibilityController& window = screen.Add<PagePreviewVisibilityController>();
};

TEST_F(PreviewWindow, ShowsTheRowsNearThePositionAndKeepsWhatTheNextPageShowsToo) {
    const auto tall = AddTiles(0, 40), small = AddTiles(1, 2);
    Step();
    window.InitPage(view, false, 1, false);
    window.InitPage(view, false, 0, true);
    EXPECT_TRUE(tall[0]->Visible());
    EXPECT_FALSE(small[0]->Visible());
    // Tile 20 stands in row 10 of 20, counted from 0. Six of 20 rows are 0.3 of the way, so the
    // tile is shown within 0.3 of the middle: from about 0.2 to 0.8.
    for (const auto& [position, shown] : {std::pair(0.19f, false), {0.21f, true}, {0.79f, true}, {0.81f, false}}) {
        window.UpdateVisibility(0, position);
        EXPECT_EQ(tall[20]->Visible(), shown) << position;
    }

    // The position lies far outside 0 to 1, and page 1 must still show its tiles. Picture 1 is on
    // both pages and stays visible on page 0, while picture 3 is on page 0 alone and is hidden.
    window.UpdateVisibility(1, -5);
    EXPECT_TRUE(small[0]->Visible() && tall[0]->Visible());
    EXPECT_FALSE(tall[2]->Visible());
    // Removing a tile gives up the hold on its picture, and the other picture of the page keeps
    // its own.
    window.Remove(*small[0]);
    EXPECT_FALSE(window.VisibilityLocked("page1"));
    EXPECT_TRUE(window.VisibilityLocked("page2"));
}

TEST_F(PreviewWindow, RestoresThePlaceOnlyIfTheTappedTileHasNotMoved) {
    AddTiles(0, 8);
    Step();
    GameManager& hub = GameManager::Instance();
    hub.SelectedPageId = 6;
    hub.LastPagePosition = 0.25f;
    // Index 5 holds picture 6, the selected one, so the saved position returns. Index 4 holds
    // picture 5, which does not match, and the view stays at 1, its top.
    for (const auto& [tapped, position] : {std::pair(5, 0.25f), {4, 1.0f}}) {
        hub.LastPageItemIndex = tapped;
        window.InitPage(view, true, 0, false);
        Step(2);
        EXPECT_NEAR(view.NormalizedPosition(Axis::Vertical), position, 0.001f);
    }
}

} // namespace
} // namespace UI::MainMenu::GridBuilder
