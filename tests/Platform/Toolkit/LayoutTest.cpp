/*
 * Checks where boxes end up once a frame has run the layout: anchored boxes, canvas scaling, rows,
 * grids and nested groups. Most tests build a small tree under the fixture's canvas of 600 by 800,
 * step the engine and compare whole places. Places count from the top left of the parent, whereas
 * screen points count from the bottom left of the window. ListeningGrid records the passes of a
 * rebuild, which shows both their order and whether a change reached the grid at all.
 */
#include "ToolkitFixture.h"

namespace Platform {
namespace {

using Places = std::vector<std::array<int, 4>>;
using ToolkitLayout = ToolkitFixture;

TEST_F(ToolkitLayout, AnchoredBoxesFollowTheWindow) {
    Panel(canvas, "Top").DockTop(50, 10).Inset(20, 0);
    Panel(canvas, "Corner").Size(30, 40).Pin(Alignment::BottomRight, 5, 6);
    Panel(canvas, "Rest").Stretch({.left = 1, .right = 2, .top = 3, .bottom = 4});
    Panel(canvas, "Square").FitInParent(1);
    engine.Step();
    // The corner box ends 5 from the right and 6 from the bottom: 600 - 5 - 30 = 565 and 800 - 6 -
    // 40 = 754. The square takes the shorter side, 600, and is centred, which leaves 100 above it.
    EXPECT_EQ(PlacesIn(canvas), (Places{{20, 10, 560, 50}, {565, 754, 30, 40}, {1, 3, 597, 793}, {0, 100, 600, 600}}));

    engine.Resize({1000, 800});
    engine.Step();
    EXPECT_EQ(PlacesIn(canvas), (Places{{20, 10, 960, 50}, {965, 754, 30, 40}, {1, 3, 997, 793}, {100, 0, 800, 800}}));
}

TEST_F(ToolkitLayout, CanvasMatchesTheWidthOrIsCentredBetweenBars) {
    const Element screen = CanvasPanel(Scene::Root(), "Screen", {{1080, 1440}, Color::Black()});
    // The design is 1080 by 1440. A window that is narrower in proportion is matched by width: 405
    // / 1080 = 0.375. A wider one is matched by height: 720 / 1440 = 0.5, so the canvas takes 540
    // of 1280 and leaves 370 on each side.
    for (const auto& [window, scale, left] :
         {std::tuple{Vec2i(405, 945), 0.375f, 0.0f}, {{1536, 2048}, 1536 / 1080.0f, 0}, {{1280, 720}, 0.5f, 370}}) {
        engine.Resize(window);
        engine.Step();
        EXPECT_FLOAT_EQ(screen.Get<Canvas>().ScaleFactor(), scale);
        EXPECT_EQ(screen.OwnBox().Width(), 1080);
        EXPECT_NEAR(screen.OwnBox().ScreenRect().x, left, 0.01);
        EXPECT_NEAR(screen.OwnBox().ScreenRect().height, window.y, 0.01);
    }
}

TEST_F(ToolkitLayout, ScreenPointsMapIntoATurnedAndScaledBox) {
    Box& box = Panel(canvas, "Box").Size(100, 20).Pivot(0, 0).OwnBox();
    box.Owner().SetLocalRotation(90);
    box.Owner().SetLocalScale({2, 2});
    // The pivot sits at (300, 400). Local (50, 10) doubles to (100, 20), turns by 90 degrees to
    // (-20, 100) and lands on (280, 500).
    EXPECT_LT(glm::distance(box.ScreenToLocal({280, 500}), Vec2(50, 10)), 0.01f);
    EXPECT_LT(glm::distance(box.WorldCorners()[2], Vec2(260, 600)), 0.01f);
    EXPECT_TRUE(box.ContainsScreenPoint({280, 500}));
    // This point would be inside if the turn were ignored; turned back, it is at (5, -10), below
    // the box.
    EXPECT_FALSE(box.ContainsScreenPoint({320, 410}));

    // A scale of zero has no inverse, so no screen point can be mapped into the box and the answer
    // must be no.
    box.Owner().SetLocalScale({0, 0});
    EXPECT_FALSE(box.ContainsScreenPoint({280, 500}));
}

TEST_F(ToolkitLayout, RowSharesItsWidth) {
    struct Case {
        const char* name;
        std::vector<LayoutSizes> cells;
        Alignment alignment;
        std::vector<std::pair<int, int>> leftAndWidth;
    };
    // 600 wide, less 20 of padding and 20 of spacing.
    const Case cases[] = {
        {"preferred", {{0, 100}, {0, 200}}, Alignment::Left, {{10, 100}, {130, 200}}},
        {"centred", {{0, 100}, {0, 200}}, Alignment::Center, {{140, 100}, {260, 200}}},
        {"spare room by shares", {{0, 100, 1}, {0, 60, 3}}, Alignment::Right, {{10, 200}, {230, 360}}},
        {"short of room", {{100, 500}, {60, 460}}, Alignment::Left, {{10, 300}, {330, 260}}},
        {"never below the minimum", {{400, 500}, {300}}, Alignment::Left, {{10, 400}, {430, 300}}},
        {"all unset", {{}, {50}}, Alignment::Left, {{10, 0}, {30, 50}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Element row = Row(canvas, "Row", 20).Padding(10).Align(c.alignment);
        for (const LayoutSizes& sizes : c.cells)
            Panel(row, "Cell").Add<LayoutElement>().SetSizes(Axis::Horizontal, sizes);
        engine.Step();
        std::vector<std::pair<int, int>> placed;
        for (const auto& place : PlacesIn(row))
            placed.emplace_back(place[0], place[2]);
        EXPECT_EQ(placed, c.leftAndWidth);
    }
}

TEST_F(ToolkitLayout, GridFillsFromItsCornerAlongItsAxis) {
    struct Case {
        GridConstraint constraint;
        GridCorner corner;
        Axis axis;
        std::array<int, 2> third;
        float height;
    };
    // Five cells of 180 by 100 with gaps of 20: three fit across.
    const Case cases[] = {
        {GridConstraint::FixedColumnCount, GridCorner::UpperLeft, Axis::Horizontal, {110, 120}, 340},
        {GridConstraint::FixedColumnCount, GridCorner::LowerRight, Axis::Vertical, {310, 0}, 340},
        {GridConstraint::FixedRowCount, GridCorner::UpperLeft, Axis::Vertical, {210, 0}, 220},
        {GridConstraint::Flexible, GridCorner::UpperLeft, Axis::Horizontal, {410, 0}, 220},
        {GridConstraint::Flexible, GridCorner::UpperRight, Axis::Horizontal, {10, 0}, 220},
    };
    const Element grid = Grid(canvas, "Grid", 2, {180, 100}, 20).DockTop(0).FitHeight();
    for (int i = 0; i < 5; ++i)
        Panel(grid, "Cell");
    for (const Case& c : cases) {
        SCOPED_TRACE(&c - cases);
        grid.Get<GridLayout>().SetConstraint(c.constraint);
        grid.Get<GridLayout>().SetStartCorner(c.corner);
        grid.Get<GridLayout>().SetStartAxis(c.axis);
        engine.Step();
        EXPECT_EQ(PlacesIn(grid)[2], (std::array{c.third[0], c.third[1], 180, 100}));
        EXPECT_EQ(grid.OwnBox().Height(), c.height);
    }
}

TEST_F(ToolkitLayout, HeightsFollowWidthsThroughNestedGroupsInOneFrame) {
    const Element dialog = Column(canvas, "Dialog").Width(200).FitHeight();
    Panel(dialog, "Picture").Aspect(2);
    Text& text = AddText(Row(dialog, "Row"), "a").Grow().Get<Text>();
    engine.Step();
    const float line = text.PreferredHeight();
    // The picture is 200 wide with an aspect of 2, hence 100 high.
    EXPECT_FLOAT_EQ(dialog.OwnBox().Height(), 100 + line);

    text.SetText("seventeen seventeen seventeen");
    engine.Step();
    // Wrapping depends on the width that the row hands to the text, so widths must be settled
    // before heights are measured. One step has to be enough for the new height to reach the
    // dialog.
    EXPECT_FLOAT_EQ(dialog.OwnBox().Height(), 100 + 3 * line);
}

TEST_F(ToolkitLayout, GroupFollowsItsChildrenUntilItIsDisabled) {
    const Element column = Column(canvas, "Column");
    const Element first = Panel(column, "First").ResizableSize(100, 10);
    const Element second = Panel(column, "Second").Height(20);
    // The changes add up from one check to the next, so the order of the checks matters.
    const auto topOfSecondAfter = [&](auto change) {
        change();
        engine.Step();
        return PlaceOf(second)[1];
    };
    EXPECT_EQ(topOfSecondAfter([] {}), 10);
    EXPECT_EQ(topOfSecondAfter([&] { first.OwnBox().SetSize({100, 30}); }), 30);
    EXPECT_EQ(topOfSecondAfter([&] { first.Hidden(); }), 0);
    EXPECT_EQ(topOfSecondAfter([&] { first.Owner().SetActive(true); }), 30);
    EXPECT_EQ(topOfSecondAfter([&] { first.Owner().SetAsLastSibling(); }), 0);
    EXPECT_EQ(topOfSecondAfter([&] { Panel(column, "New").Height(5).Owner().SetAsFirstSibling(); }), 5);
    EXPECT_EQ(topOfSecondAfter([&] { column.Child("New").IgnoreLayout(); }), 0);
    EXPECT_EQ(topOfSecondAfter([&] { column.Padding(7); }), 7);
    column.Get<LinearLayout>().SetEnabled(false);
    // An enabled column would now put the second box at 7 + 30 = 37; a disabled one leaves it
    // where it was.
    EXPECT_EQ(topOfSecondAfter([&] { first.Owner().SetAsFirstSibling(); }), 7);
}

/// Notes its passes.
struct ListeningGrid : GridLayout {
    LayoutSizes Measure(Axis axis) override {
        passes += axis == Axis::Horizontal ? "w" : "h";
        return GridLayout::Measure(axis);
    }

    void Arrange(Axis axis) override {
        // A question mark in the record betrays an arrangement made outside a rebuild.
        passes += !Layout::IsRebuilding() ? "?" : axis == Axis::Horizontal ? "X" : "Y";
        GridLayout::Arrange(axis);
    }

    using GridLayout::PlaceCell;
    std::string passes;
};

TEST_F(ToolkitLayout, RecyclingACellDoesNotRebuildItsGrid) {
    auto& grid = Panel(canvas, "Grid").Add<ListeningGrid>();
    const Element cell = Column(grid.Owner(), "Cell");
    const Element label = AddText(cell, "one");
    engine.Step();
    // Width is measured and arranged before height, because heights may depend on the widths
    // given.
    EXPECT_EQ(grid.passes, "wXhY");
    const float oneLine = label.OwnBox().Height();

    grid.PlaceCell(cell.OwnBox(), 40);
    label.Get<Text>().SetText("two\nlines");
    engine.Step(3);
    // The text grows inside its cell, and the rebuild stops at the cell's own column instead of
    // climbing to the grid.
    EXPECT_EQ(grid.passes, "wXhY");
    EXPECT_GT(label.OwnBox().Height(), oneLine);

    Layout::RebuildNow(grid.Owner());
    // The forced rebuild runs all four passes at once, without waiting for a frame.
    EXPECT_EQ(grid.passes, "wXhYwXhY");
    EXPECT_FALSE(Layout::IsRebuilding());
}

} // namespace
} // namespace Platform
