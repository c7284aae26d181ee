/*
 * Tests the scrolling helpers on a 1080 by 1920 screen: a grid that sizes its own cells, a header
 * that shrinks as the list scrolls, and paging that snaps after a drag. Scroll positions are
 * normalized to 0 to 1, so the expected values follow from how much longer the content is than the
 * view. Layout and snapping need engine steps before a result can be read.
 */
#include "Platform/Scene/Scene.h"
#include "Platform/Scene/Template.h"
#include "Platform/Toolkit/Toolkit.h"
#include "SharedUI/Scrolling/GridAutoScaler.h"
#include "SharedUI/Scrolling/ScrollHideLayout.h"
#include "SharedUI/Scrolling/UIScrollSnap.h"
#include "Support/Platform/TestEngine.h"

#include <gmock/gmock.h>

namespace UI {
namespace {

using namespace Platform;

struct Scrolling : testing::Test {
    Testing::TestEngine engine{{.size = {1080, 1920}}};
    Element screen = CanvasPanel(Scene::Root(), "Screen", {});
};

TEST_F(Scrolling, PhoneGetsTwoSquareColumnsWithEvenGaps) {
    Handle<Components::ScrolledGridLayoutGroup> grid;
    {
        const Construction construction(screen);
        const auto list = ScrollPanel(screen, "List", Axis::Vertical);
        grid = list.content.Add<Components::ScrolledGridLayoutGroup>();
        grid->ParentScrollRect = list.view;
        grid->SetConstraint(GridConstraint::FixedColumnCount);
        auto& scaler = list.content.Add<GridAutoScaler>();
        scaler.RootElement = screen;
        scaler.ScaleSpacing = true;
    }
    engine.Step();
    // Two cells of 490.909 and three gaps of 32.727, one on each side and one between, fill the
    // width of 1080.
    EXPECT_NEAR(grid->CellSize().y, 490.909f, 0.001f);
    EXPECT_NEAR(grid->Spacing().x, 32.727f, 0.001f);
}

TEST_F(Scrolling, HeaderFollowsEveryPositionUnlessThereIsLittleToScroll) {
    const auto list = ScrollPanel(screen, "List", Axis::Vertical);
    list.content.Height(1920 + 1000);
    const Element header = Panel(screen, "Header").MinHeight(200);
    auto& collapse = header.Add<ScrollHideLayout>();
    collapse.modifyMin = true;
    engine.Step();
    collapse.SetScrolRectMonitor(list.view);
    const auto heightAt = [&](float position) {
        list.view.SetNormalizedPosition(Axis::Vertical, position);
        engine.Step();
        return RoundToInt(header.Get<LayoutElement>().MinHeight());
    };

    // The content is 1000 longer than the view and position 1 is the top. At 0.5 the list has
    // moved 500, more than the header's 200, so nothing is left. At 0.95 it has moved 50, which
    // leaves 150.
    EXPECT_EQ(heightAt(0.5f), 0);
    EXPECT_EQ(heightAt(0.95f), 150);
    collapse.SetEnabled(false);
    EXPECT_EQ(heightAt(1), 150);
    collapse.SetEnabled(true);
    // Enabling catches up at once with the position missed while disabled, without another step.
    EXPECT_EQ(header.Get<LayoutElement>().MinHeight(), 200);

    // Only 300 remain to scroll, too little for collapsing, so the header keeps its full height
    // even at the far end.
    list.content.Height(1920 + 300);
    engine.Step();
    EXPECT_EQ(heightAt(0), 200);
}

TEST_F(Scrolling, SnapTurnsOnePageForALongDragAndStopsAtTheLast) {
    const auto pages = ScrollPanel(screen, "Pages", Axis::Horizontal);
    pages.content.AsRow();
    for (int i = 0; i < 2; ++i)
        Panel(pages.content, "Page").Width(1080);
    engine.Step();
    pages.root.Add<UI::UIScrollSnap>().PagesContainer = pages.content;

    // A positive distance drags left, towards the next page. 100 is too short and falls back, 400
    // turns the page, the next 400 finds no further page, and -400 returns to the first.
    for (const auto& [distance, position] : {std::pair(100, 0), {400, 1}, {400, 1}, {-400, 0}}) {
        engine.Drag({540, 500}, {540 - distance, 500}, 10);
        engine.StepSeconds(2);
        EXPECT_NEAR(pages.view.NormalizedPosition(Axis::Horizontal), position, 0.01f);
    }
}

} // namespace
} // namespace UI
