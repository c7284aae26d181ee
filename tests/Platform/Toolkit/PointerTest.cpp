/*
 * Checks how fingers, the mouse and the wheel of hits, drags and clicks reach the controls of the
 * interface. Input is sent as events and takes effect when the engine steps. Diary components on
 * the nodes write what they receive into one string, so a single comparison covers both the events
 * and their order across nodes. Other tests ask directly which graphic is hit at a point, or count
 * the callbacks of buttons and toggles.
 */
#include "Platform/Toolkit/Pointer/Pointers.h"
#include "Support/Platform/Interface.h"
#include "ToolkitFixture.h"

namespace Platform {
namespace {

using namespace InputEvents;

/// Writes its events into a shared text; a run of drags is written once.
struct PointerDiary : Component {
    explicit PointerDiary(std::string& diary) : diary(diary) {}

    void Note(const std::string& event) {
        const std::string entry = Owner().Name() + "." + event + " ";
        // An entry that equals the end of the diary is dropped, so a drag over many frames leaves
        // one "b.drag ".
        if (!diary.ends_with(entry))
            diary += entry;
    }

    // Only a reference: the string has to outlive the component.
    std::string& diary;
};

struct ClickDiary : PointerDiary, PressHandler, ClickHandler, HoverHandler {
    using PointerDiary::PointerDiary;
    void OnPointerDown(const PointerEvent&) override { Note("down"); }
    void OnPointerUp(const PointerEvent&) override { Note("up"); }
    // Names the node that was hit, which can be a child of the one that handles the click.
    void OnPointerClick(const PointerEvent& event) override { Note("click(" + event.hit->Name() + ")"); }
    void OnPointerEnter(const PointerEvent&) override { Note("enter"); }
    void OnPointerExit(const PointerEvent&) override { Note("exit"); }
};

struct DragDiary : PointerDiary, DragHandler {
    using PointerDiary::PointerDiary;
    void OnDragBegin(const PointerEvent&) override { Note("begin"); }
    void OnDrag(const PointerEvent&) override { Note("drag"); }
    void OnDragEnd(const PointerEvent&) override { Note("end"); }
};

struct LeftHalfGraphic : ImageBox {
    // Local x is measured from the pivot, so with a central pivot only the left half accepts a
    // point that the base class accepts.
    bool HitTest(Vec2 point) const override { return ImageBox::HitTest(point) && OwnBox().ScreenToLocal(point).x < 0; }
};

class ToolkitPointer : public ToolkitFixture {
protected:
    // Gives each phase a frame of its own. The extra frame at the end is needed because a lifted
    // finger still counts during the frame of its release, and its exit comes after that.
    void Swipe(Vec2 from, Vec2 to, TouchPhase last = TouchPhase::Ended) {
        for (const auto& [phase, point] : {std::pair{TouchPhase::Began, from}, {TouchPhase::Moved, to}, {last, to}}) {
            engine.Send(FingerChanged{1, phase, point});
            engine.Step();
        }
        engine.Step();
    }

    static std::string NameAt(Vec2 point) {
        const Node* hit = Pointers::HitAt(point);
        return hit ? hit->Name() : "";
    }

    static constexpr Vec2 MIDDLE{300, 400};
};

TEST_F(ToolkitPointer, EventsComeInOrderAndBubble) {
    enum Drags { Nobody, Itself, Parent };
    struct Case {
        Drags drags;
        float distance;
        TouchPhase last;
        const char* expected;
    };
    // The button reaches 50 to each side of the middle and the icon 10. A move of 3 is no drag, so
    // the click goes to "b" with the icon as its hit. A drag by the parent takes the press away:
    // "b.up" follows at once and no click comes. A drag by the button itself keeps the click while
    // the finger stays on it, and the click comes before the end of the drag. A move of 200 leaves
    // the button, and a canceled touch never clicks.
    const Case cases[] = {
        {Parent, 3, TouchPhase::Ended, "b.enter b.down b.up b.click(icon) b.exit "},
        {Parent, 30, TouchPhase::Ended, "b.enter b.down list.begin b.up list.drag list.end b.exit "},
        {Itself, 30, TouchPhase::Ended, "b.enter b.down b.begin b.drag b.up b.click(b) b.end b.exit "},
        {Itself, 200, TouchPhase::Ended, "b.enter b.down b.exit b.begin b.drag b.up b.end "},
        {Itself, 30, TouchPhase::Canceled, "b.enter b.down b.begin b.drag b.up b.end b.exit "},
        {Nobody, 30, TouchPhase::Ended, "b.enter b.down b.up b.click(b) b.exit "},
        {Nobody, 200, TouchPhase::Ended, "b.enter b.down b.exit b.up "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(&c - cases);
        std::string diary;
        const Element list = Panel(canvas, "list").TakeHits();
        const Element button = Panel(list, "b").Size(100).TakeHits();
        Panel(button, "icon").Size(20).TakeHits();
        button.Add<ClickDiary>(diary);
        if (c.drags != Nobody)
            (c.drags == Itself ? button : list).Add<DragDiary>(diary);
        Swipe(MIDDLE, MIDDLE + Vec2(c.distance, 0), c.last);
        EXPECT_EQ(diary, c.expected);
        // The list must go before the next round, as its diaries refer to the string of this one.
        DestroyImmediately(list.Owner());
    }
}

TEST_F(ToolkitPointer, ForemostWillingGraphicIsHit) {
    Panel(canvas, "back").TakeHits();
    const Element layer = Panel(canvas, "layer").Size(200);
    const Element front = Panel(layer, "front").Size(400).With<LeftHalfGraphic>();
    // The layer covers 200 to 400 by 300 to 500, and the front graphic reaches 100 beyond it on
    // every side. Both points lie in its left half, but only (250, 350) is within the layer.
    const Vec2 inLayer = MIDDLE - 50.0f, outOfLayer = MIDDLE - 150.0f;
    EXPECT_EQ(NameAt(outOfLayer), "front");
    EXPECT_EQ(NameAt(MIDDLE + 50.0f), "back");
    // Clipping cuts off hits as well as drawing.
    layer.Clip();
    EXPECT_EQ(NameAt(outOfLayer), "back");

    CanvasGroup& group = layer.Add<CanvasGroup>();
    // Invisible is not untouchable: a group at alpha 0 is still hit until it stops taking hits.
    group.SetAlpha(0);
    EXPECT_EQ(NameAt(inLayer), "front");
    group.SetTakesHits(false);
    EXPECT_EQ(NameAt(inLayer), "back");
    // Brings the group back to taking hits, which the checks below rely on.
    group.SetShown(true);

    Canvas& nested = layer.Add<Canvas>();
    // A nested canvas sorts by its own order: -1 puts it behind its parent, and 2 puts it before
    // the other canvas at 1. While it is disabled, its graphics count as part of the parent again.
    nested.SetSortOrder(-1);
    EXPECT_EQ(NameAt(inLayer), "back");
    nested.SetSortOrder(2);
    CanvasPanel(Scene::Root(), "other", {}, 1).TakeHits();
    EXPECT_EQ(NameAt(inLayer), "front");
    nested.SetEnabled(false);
    EXPECT_EQ(NameAt(inLayer), "other");
    nested.SetEnabled(true);
    front.TakeHits(false);
    EXPECT_EQ(NameAt(inLayer), "other");
}

TEST_F(ToolkitPointer, EachPointerKnowsWhetherItIsOverTheInterface) {
    Panel(canvas, "Bar").DockTop(100).TakeHits();
    engine.Send(FingerChanged{7, TouchPhase::Began, MIDDLE});
    engine.Send(FingerChanged{8, TouchPhase::Began, {300, 750}});
    engine.Step();
    // The argument is a place in the list of touches, not a finger's number: finger 7 is at 0 and
    // finger 8 at 1. Without an argument the mouse is meant.
    EXPECT_FALSE(Pointers::IsOverInterface(0));
    EXPECT_TRUE(Pointers::IsOverInterface(1));
    EXPECT_FALSE(Pointers::IsOverInterface());

    engine.Send(FingerChanged{8, TouchPhase::Ended, {300, 750}});
    engine.Send(MouseMoved{{10, 750}});
    engine.Step();
    // A finger still counts in the frame in which it is lifted, so that code handling the release
    // can ask where it was; it is gone one frame later.
    EXPECT_TRUE(Pointers::IsOverInterface(1));
    EXPECT_TRUE(Pointers::IsOverInterface());
    engine.Step();
    EXPECT_FALSE(Pointers::IsOverInterface(1));
}

TEST_F(ToolkitPointer, ButtonRespondsOnlyWhenItMay) {
    std::string clicks;
    CanvasGroup& group = canvas.Add<CanvasGroup>();
    const Element element = Panel(canvas, "Ok").Size(100).OnClick(Unowned([&] { clicks += 'L'; }));
    Button& button = element.Get<Button>();
    button.RightClicked.Add(Unowned([&] { clicks += 'R'; }));
    engine.Tap(MIDDLE);
    engine.Tap(MIDDLE, MouseButton::Right);
    EXPECT_EQ(clicks, "LR");
    EXPECT_TRUE(Testing::FindItem("Ok")->clickable);

    // Added after the button, so it lies over it once it is active.
    const Element cover = Panel(canvas, "Cover").TakeHits().Hidden();
    const std::function<void(bool)> obstacles[] = {
        [&](bool on) { button.SetInteractable(!on); },
        [&](bool on) { group.SetInteractable(!on); },
        [&](bool on) { cover.Owner().SetActive(on); },
    };
    // Each obstacle is lifted before the next is tried, so every one has to block the click alone.
    for (const auto& obstruct : obstacles) {
        obstruct(true);
        Testing::Press(engine, "Ok");
        EXPECT_FALSE(Testing::FindItem("Ok")->clickable);
        obstruct(false);
    }
    EXPECT_EQ(clicks, "LR");
}

TEST_F(ToolkitPointer, ControlMayDestroyItselfInItsOwnClick) {
    for (const bool immediately : {false, true}) {
        std::string diary;
        const Element element = Panel(canvas, "b").Size(100);
        const Handle<Node> node = element;
        element.OnClick(Unowned([=] {
            // Empties the list of handlers while one of them is running. The handler still needs
            // its captured node afterwards, so the event has to keep it alive until it returns.
            node->Require<Button>().Clicked.Clear();
            immediately ? DestroyImmediately(node) : Destroy(node);
        }));
        element.Add<DragDiary>(diary);
        Swipe(MIDDLE, MIDDLE + 20.0f);
        EXPECT_FALSE(node);
        // The click comes before the end of the drag. A node destroyed at once can no longer hear
        // that end, while one that is destroyed later still does.
        EXPECT_EQ(diary, immediately ? "b.begin b.drag " : "b.begin b.drag b.end ");
        EXPECT_EQ(NameAt(MIDDLE), "");
    }
}

TEST_F(ToolkitPointer, ToggleGroupReportsEachRealChangeAtOnce) {
    std::string changes;
    const Element row = Row(canvas, "Tabs");
    ToggleGroup& group = row.Add<ToggleGroup>();
    const auto addTab = [&](std::string name) -> Toggle& {
        Toggle& toggle = Panel(row, name).Size(100).TakeHits().Add<Toggle>();
        // The name is captured by value because the handler outlives this call.
        toggle.ValueChanged.Add(Unowned([&changes, name](bool on) { changes += (on ? "+" : "-") + name; }));
        toggle.SetGroup(group);
        return toggle;
    };
    Toggle &a = addTab("a"), &b = addTab("b");
    engine.Step();
    EXPECT_EQ(group.Selected(), nullptr);

    a.SetIsOn(true);
    a.SetIsOn(true);
    EXPECT_EQ(changes, "+a");
    Testing::Press(engine, "b");
    Testing::Press(engine, "b");
    // The old tab reports its switching off before the new one reports on. The second press
    // changes nothing, since a group does not let its selected toggle go unless allowSwitchOff is
    // set.
    EXPECT_EQ(changes, "+a-a+b");
    // Silent means that neither toggle reports, yet the group still switches the other one off.
    a.SetIsOnSilently(true);
    EXPECT_FALSE(b.IsOn());
    group.allowSwitchOff = true;
    Testing::Press(engine, "a");
    EXPECT_EQ(changes, "+a-a+b-a");
}

} // namespace
} // namespace Platform
