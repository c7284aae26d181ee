/*
 * Checks how a scroll view moves its content by drags, flings, the wheel and direct calls, and
 * where it comes to rest. The fixture builds 28 clickable lines of 100, so the list can scroll by
 * 2800 - 800 = 2000. HoldDrag and LetGo belong together: the first leaves a finger down, the
 * second cancels that touch and waits for the view to settle. A normalized position of 1 is the
 * top and 0 is the end.
 */
#include "ToolkitFixture.h"

namespace Platform {
namespace {

/// A list of 2800 in a viewport of 800.
class ToolkitScrolling : public ToolkitFixture {
protected:
    ToolkitScrolling() {
        list.content.AsColumn();
        for (int i = 0; i < 28; ++i)
            Panel(list.content, "Line").Height(100).OnClick(Unowned([this] { ++clicks; }));
        engine.Step(2);
    }

    // Grows as the content moves up, so 0 is the top of the list and negative values lie above it.
    [[nodiscard]] float Scrolled() const { return list.content.OwnBox().AnchoredPosition().y; }

    /// Drags upward by that much, and rests before letting go.
    void HoldDrag(float distance) {
        engine.Send(InputEvents::FingerChanged{1, TouchPhase::Began, {300, 400}});
        engine.Step();
        // The 50 sideways must have no effect on a vertical list. The 30 frames of rest let the
        // speed die down, so letting go does not start a fling.
        engine.Send(InputEvents::FingerChanged{1, TouchPhase::Moved, {350, 400 + distance}});
        engine.Step(30);
    }

    void LetGo() {
        // Needs the finger of HoldDrag, whose last position it reads. Canceling instead of ending
        // the touch keeps the line underneath from being clicked.
        engine.Send(InputEvents::FingerChanged{1, TouchPhase::Canceled, Input::Touches()[0].position});
        engine.StepSeconds(1.5f);
    }

    ScrollParts<> list = ScrollPanel(canvas, "List", Axis::Vertical);
    int clicks = 0;
};

TEST_F(ToolkitScrolling, EndsYieldByTheMovementType) {
    struct Case {
        ScrollMovement movement;
        float drag;
        testing::Matcher<float> held;
        float atRest;
    };
    // Dragging down at the top pulls past the end. Elastic gives way to only part of the 300 and
    // springs back to 0, Clamped does not move, and Unrestricted follows fully and stays.
    const Case cases[] = {
        {ScrollMovement::Elastic, 300, 300, 300},
        {ScrollMovement::Elastic, -300, testing::AllOf(testing::Gt(-200), testing::Lt(-50)), 0},
        {ScrollMovement::Clamped, -300, 0, 0},
        {ScrollMovement::Unrestricted, -300, -300, -300},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(&c - cases);
        list.view.movement = c.movement;
        // Each case starts at the top, wherever the one before it came to rest.
        list.view.SetNormalizedPosition(Axis::Vertical, 1);
        HoldDrag(c.drag);
        EXPECT_THAT(std::round(Scrolled()), c.held);
        LetGo();
        EXPECT_NEAR(Scrolled(), c.atRest, 0.02);
        EXPECT_EQ(list.content.OwnBox().AnchoredPosition().x, 0);
    }
}

TEST_F(ToolkitScrolling, FlingCoastsToRestWithoutClickingOrLayout) {
    const int layouts = ToolkitWork().layouts;
    engine.Drag({300, 200}, {300, 400}, 10);
    EXPECT_NEAR(list.view.velocity.y, 1100, 400);
    engine.StepSeconds(3);
    // The finger itself covers only 200; the rest is coasting.
    EXPECT_GT(Scrolled(), 500);
    EXPECT_EQ(list.view.velocity, Vec2());
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(ToolkitWork().layouts, layouts);

    // Fast enough to hit the end of the list, where the view must stop exactly.
    list.view.velocity.y = 20000;
    engine.StepSeconds(3);
    EXPECT_EQ(list.view.NormalizedPosition(Axis::Vertical), 0);
}

TEST_F(ToolkitScrolling, NormalizedPositionIsUnclampedFiniteAndReportedLate) {
    std::vector<float> reports;
    list.view.ValueChanged.Add(Unowned([&](Vec2 position) { reports.push_back(position.y); }));
    EXPECT_EQ(list.view.NormalizedPosition(), Vec2(0, 1));

    list.view.SetNormalizedPosition({0, 0.25f});
    // Three quarters of the way from the top: (1 - 0.25) * 2000 = 1500. The content moves at once,
    // but the report waits for a frame and comes only once.
    EXPECT_FLOAT_EQ(Scrolled(), 1500);
    EXPECT_THAT(reports, testing::IsEmpty());
    engine.Step(5);
    EXPECT_THAT(reports, testing::ElementsAre(0.25f));

    list.view.SetNormalizedPosition(Axis::Vertical, 1.5f);
    // A position outside 0 to 1 is kept as it is, while NAN is ignored and leaves 1.5 in place.
    list.view.SetNormalizedPosition(Axis::Vertical, NAN);
    EXPECT_FLOAT_EQ(list.view.NormalizedPosition(Axis::Vertical), 1.5f);

    // Content shorter than the viewport has nothing to scroll: it returns to the top and its
    // position reads 0 instead of dividing by an empty range.
    list.content.Height(300);
    engine.StepSeconds(2);
    EXPECT_EQ(list.view.NormalizedPosition(), Vec2(0, 0));
    EXPECT_EQ(PlaceOf(list.content), (std::array{0, 0, 600, 300}));
}

TEST_F(ToolkitScrolling, WheelMovesTheNearestViewThatWantsIt) {
    const auto strip = ScrollPanel(list.content.Owner().Child(0), "Strip", Axis::Horizontal);
    strip.content.Width(2000);
    engine.Step();
    const auto turn = [&](float steps) {
        engine.Wheel({300, 790}, steps);
        engine.StepSeconds(0.5f);
    };
    turn(-2);
    // Two steps of 180 each. The strip inside takes the wheel, so the list around it stays.
    EXPECT_EQ(PlaceOf(strip.content)[0], -360);
    EXPECT_EQ(Scrolled(), 0);

    // A view whose step is 0 does not want the wheel, which then passes to the list.
    strip.view.wheelStep = 0;
    turn(-1);
    EXPECT_NEAR(Scrolled(), 180, 0.01);
    turn(5);
    EXPECT_NEAR(Scrolled(), 0, 0.01);
}

TEST_F(ToolkitScrolling, RevealMovesAsLittleAsItCan) {
    for (const auto& [line, expected] : {std::pair{3, 0}, {10, 320}, {5, 320}, {27, 2000}, {2, 180}}) {
        list.view.Reveal(list.content.Owner().Child(line).Require<Box>(), 20);
        EXPECT_FLOAT_EQ(Scrolled(), expected) << line;
    }
}

/// Leaves all of its drags to another view.
struct ForwardingView : ScrollView {
    // The base class is not called, so this view never scrolls by a drag itself; outer has to be
    // set before the first one.
    void OnDragBegin(const PointerEvent& event) override { outer->OnDragBegin(event); }
    void OnDrag(const PointerEvent& event) override { outer->OnDrag(event); }
    void OnDragEnd(const PointerEvent& event) override { outer->OnDragEnd(event); }
    void OnLayoutComplete() override { widths.push_back(content->Width()); }

    Handle<ScrollView> outer;
    std::vector<float> widths;
};

TEST_F(ToolkitScrolling, SubclassHearsOfLayoutAndPassesDragsOn) {
    const auto inner = ScrollPanel<ForwardingView>(canvas, "Inner", Axis::Horizontal);
    inner.view.outer = list.view;
    inner.content.Width(900);
    engine.Step();
    HoldDrag(120);
    EXPECT_TRUE(list.view.IsDragging());
    LetGo();
    EXPECT_FALSE(list.view.IsDragging());
    EXPECT_NEAR(Scrolled(), 120, 0.01);

    inner.content.Width(1000);
    engine.Step(3);
    // One entry per layout: neither the drag nor the frames without a change add another.
    EXPECT_THAT(inner.view.widths, testing::ElementsAre(900, 1000));
}

} // namespace
} // namespace Platform
