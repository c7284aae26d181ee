/*
 * Checks a grid that shows a long list through a small set of reused cells. The fixture answers
 * the grid's requests for missing cells and keeps in a map which item each cell was last told to
 * show. The tests step the engine, scroll by setting the view's position, and compare the cells
 * with what the viewport should hold.
 */
#include "SharedUI/Components/ScrolledGridLayoutGroup.h"

#include "Platform/Scene/Scene.h"
#include "Platform/Scene/Template.h"
#include "Platform/Toolkit/Inspection.h"
#include "Platform/Toolkit/Toolkit.h"
#include "Support/Platform/TestEngine.h"

#include <gmock/gmock.h>

namespace UI::Components {
namespace {

using namespace Platform;

/// Three columns of cells 200 high, seen through a viewport 700 high, with an owner that adds cells when asked.
struct RecyclingGrid : testing::Test {
    void Build(int items, float preloadedPages = 0) {
        const Construction construction(Scene::Root());
        const auto parts = ScrollPanel(CanvasPanel(Scene::Root(), "Screen", {}), "List", Axis::Vertical);
        view = parts.view;
        grid = parts.content.Add<ScrolledGridLayoutGroup>();
        grid->ParentScrollRect = view;
        grid->Viewport = parts.viewport;
        grid->SetConstraint(GridConstraint::FixedColumnCount);
        grid->SetConstraintCount(3);
        grid->SetCellSize({200, 200});
        grid->SetVirtualChildrenCount(items);
        grid->SetAdditionalPreLoadingPage(preloadedPages);
        grid->OnNotEnoughElements.Add(Unowned([this](int missing) {
            for (int i = 0; i < missing; ++i)
                Panel(grid->Owner(), "Cell").Fill(Color::White());
        }));
        grid->OnChangeVisibleItem.Add(Unowned([this](int cell, int item) { shown[cell] = item; }));
    }

    Testing::TestEngine engine{{.size = {600, 700}}};
    Handle<ScrollView> view;
    Handle<ScrolledGridLayoutGroup> grid;
    std::map<int, int> shown;
};

TEST_F(RecyclingGrid, ScrollsTenThousandItemsWithTheSameCellsAndNoLayout) {
    Build(10'000);
    engine.Step(4);
    // A viewport of 700 covers 3.5 rows of 200, so parts of up to five rows can be in sight: 5 * 3
    // = 15 cells.
    ASSERT_EQ(grid->Owner().ChildCount(), 15);
    const int layouts = ToolkitWork().layouts;

    // 297 is 99 full rows, so each item tried is the first of its row and lands at the top edge, y
    // = 700. Since 297 % 15 is 12, the cell under test changes as well: 0, 12, 9, 6, 3 and round
    // again.
    for (int item = 0; item < 9'900; item += 297) {
        view->SetNormalizedPosition(Axis::Vertical, grid->GetScrollPosition(item));
        engine.Step();
        const int cell = item % 15;
        ASSERT_EQ(shown[cell], item);
        EXPECT_NEAR(grid->Cells()[cell]->ScreenRect().Max().y, 700, 1);
        EXPECT_EQ(grid->GetVirtualIndex((item + 11) % 15), item + 11);
    }
    EXPECT_EQ(grid->Owner().ChildCount(), 15);
    EXPECT_EQ(ToolkitWork().layouts, layouts);
}

TEST_F(RecyclingGrid, AsksForCellsForThePreloadedPagesAndKeepsThemAllPlaced) {
    Build(100, 1);
    engine.Step(4);
    EXPECT_EQ(grid->Owner().ChildCount(), 36);
    grid->SetVirtualChildrenCount(2);
    EXPECT_EQ(grid->VirtualChildrenCount(), 36);
}

TEST_F(RecyclingGrid, NoCellTakesTurnsBetweenTwoItemsAfterTheViewportHasGrown) {
    Build(1'000, 1);
    engine.Step(4);
    engine.Resize({600, 900});
    engine.Step(4);
    ASSERT_EQ(grid->Owner().ChildCount(), 36);
    view->SetNormalizedPosition(Axis::Vertical, grid->GetScrollPosition(300));
    engine.Step();

    std::map<int, int> before = shown;
    // The comparison is with a copy, so a repeated update with nothing moved may only report the
    // item that a cell already had.
    grid->OnChangeVisibleItem.Add(Unowned([&](int cell, int item) { EXPECT_EQ(item, before[cell]); }));
    grid->UpdateVisibility();
    for (int item = 300; item < 315; ++item)
        EXPECT_THAT(shown, testing::Contains(testing::Pair(testing::_, item)));
}

TEST_F(RecyclingGrid, ScrollPositionIsFiniteWhenThereIsNothingToScroll) {
    Build(9);
    // Three rows of 200 and the padding of 100 fill the 700 exactly, so the range to scroll is
    // zero, and a position worked out as a share of it would not be finite.
    grid->SetPadding({.top = 100});
    engine.Step(4);
    ASSERT_EQ(grid->OwnBox().Height(), 700);
    EXPECT_EQ(grid->GetScrollPosition(8), 1);
}

} // namespace
} // namespace UI::Components
