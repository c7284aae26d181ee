/*
 * Turns each frame's touches and mouse state into events for the nodes under them. The router
 * moves every pointer first, which refreshes its hit and hover chain, and then presses, follows
 * drags and releases, since each of these builds its events from the position and hit that the
 * move has stored. A press fixes the nodes that its gesture will talk to, and they stay the same
 * until the release, wherever the pointer goes.
 */
#include "Platform/Toolkit/Pointer/PointerRouter.h"

#include "Platform/Runtime/Frame.h"
#include "Platform/Toolkit/Pointer/Dispatch.h"
#include "Platform/Toolkit/Pointer/Pointers.h"

#include <algorithm>

namespace Platform {

namespace {

constexpr std::array MOUSE_BUTTONS{MouseButton::Left, MouseButton::Right, MouseButton::Middle};

template <class Handler>
void Deliver(Handle<Node> node, void (Handler::*method)(const PointerEvent&), const PointerEvent& event) {
    ForEachHandler<Handler>(node, [&](Handler& handler) { (handler.*method)(event); });
}

} // namespace

void TrackedPointer::MoveTo(Vec2 position) {
    // The exchange stores the new position and yields the old one, so this must run just once a
    // frame for the delta to span a whole frame.
    current.delta = position - std::exchange(current.position, position);
    Node* hit = Pointers::HitAt(position);
    // Leave() does not reset this, so a finger that has lifted still answers IsOverInterface()
    // until it is erased in the next frame.
    overInterface = hit != nullptr;
    Hover(hit);
}

void TrackedPointer::Press(MouseButton button) {
    Node* hit = current.hit.Get();
    // The three targets are searched separately and may be different nodes: for a button inside a
    // scrolling list, the click can belong to the button and the drag to the list.
    const Gesture& gesture = gestures[int(button)].emplace(Gesture{
        .pressPosition = current.position,
        .pressHit = hit,
        .pressed = NearestHandler<PressHandler>(hit),
        .clicked = NearestHandler<ClickHandler>(hit),
        .dragged = NearestHandler<DragHandler>(hit),
    });
    const PointerEvent event = EventOf(button, gesture);
    Deliver(gesture.pressed, &PressHandler::OnPointerDown, event);
    Deliver(gesture.dragged, &DragHandler::OnDragPrepare, event);
}

void TrackedPointer::FollowDrags() {
    for (const MouseButton button : MOUSE_BUTTONS)
        if (std::optional<Gesture>& gesture = gestures[int(button)]; gesture && gesture->dragged)
            FollowDrag(button, *gesture);
}

void TrackedPointer::Release(MouseButton button, bool mayClick) {
    // The gesture is taken out before any handler runs, so it is over even if a handler fails, and
    // a release without a press does nothing.
    const std::optional<Gesture> gesture = std::exchange(gestures[int(button)], {});
    if (!gesture)
        return;
    const PointerEvent event = EventOf(button, *gesture);
    Deliver(gesture->pressed, &PressHandler::OnPointerUp, event);
    // If there was no click handler at the press and there is none now, the two match as null, and
    // Deliver() has nobody to call.
    if (mayClick && gesture->clicked == NearestHandler<ClickHandler>(event.hit.Get()))
        Deliver(gesture->clicked, &ClickHandler::OnPointerClick, event);
    if (gesture->dragging)
        Deliver(gesture->dragged, &DragHandler::OnDragEnd, event);
}

void TrackedPointer::TurnWheel(Vec2 steps) {
    PointerEvent event = current;
    event.wheel = steps;
    bool used = false;
    // Runs from the hit node upward until a node uses the turn. Within one node every handler is
    // still called, because OnWheel() stands before the `||`.
    for (const Handle<Node>& node : hovered)
        if (!used)
            ForEachHandler<WheelHandler>(node, [&](WheelHandler& handler) { used = handler.OnWheel(event) || used; });
}

void TrackedPointer::Leave() {
    Hover(nullptr);
}

void TrackedPointer::Hover(Node* hit) {
    current.hit = hit;
    std::vector<Handle<Node>> chain;
    for (Node* node = hit; node; node = node->Parent())
        chain.emplace_back(node);

    // The new chain is stored before any event goes out. Nodes in both chains hear nothing: when
    // the pointer goes from one child of a panel to another, the first child gets an exit and the
    // second an enter, but the panel gets neither.
    const std::vector<Handle<Node>> before = std::exchange(hovered, chain);
    for (const Handle<Node>& node : before)
        if (std::ranges::find(chain, node) == chain.end())
            Deliver(node, &HoverHandler::OnPointerExit, current);
    for (const Handle<Node>& node : chain)
        if (std::ranges::find(before, node) == before.end())
            Deliver(node, &HoverHandler::OnPointerEnter, current);
}

void TrackedPointer::FollowDrag(MouseButton button, Gesture& gesture) {
    PointerEvent event = EventOf(button, gesture);
    if (!gesture.dragging) {
        if (glm::distance(event.position, gesture.pressPosition) < Pointers::DragThreshold())
            return;
        gesture.dragging = true;
        // The whole way tells the direction of a slow drag better than its last pixel does.
        event.delta = event.position - gesture.pressPosition;
        // A node that handles both clicks and drags keeps its click even after a drag.
        if (gesture.clicked != gesture.dragged)
            gesture.clicked = nullptr;
        Deliver(gesture.dragged, &DragHandler::OnDragBegin, event);
        // Emptying the handle keeps Release() from sending this node a second up.
        if (gesture.pressed != gesture.dragged)
            Deliver(std::exchange(gesture.pressed, {}), &PressHandler::OnPointerUp, event);
    }
    if (event.delta != Vec2())
        Deliver(gesture.dragged, &DragHandler::OnDrag, event);
}

PointerEvent TrackedPointer::EventOf(MouseButton button, const Gesture& gesture) const {
    PointerEvent event = current;
    event.button = button;
    event.pressPosition = gesture.pressPosition;
    event.pressHit = gesture.pressHit;
    return event;
}

PointerRouter::PointerRouter() {
    Phases().Input.Add(this, &PointerRouter::RouteFingers);
    Phases().Input.Add(this, &PointerRouter::RouteMouse);
}

bool PointerRouter::IsOverInterface(int pointerId) const {
    // A mouse that is gone keeps its last answer in the flag, so its presence is asked too.
    if (pointerId == PointerEvent::MOUSE)
        return Input::MousePresent() && mouse.IsOverInterface();
    const auto finger = fingers.find(pointerId);
    return finger != fingers.end() && finger->second.IsOverInterface();
}

void PointerRouter::RouteFingers() {
    // A finger that has lifted is kept through that frame, for those who ask where it was.
    const std::span<const Touch> touches = Input::Touches();
    std::erase_if(fingers, [&](const auto& finger) {
        return std::ranges::find(touches, finger.first, &Touch::fingerId) == touches.end();
    });

    for (const Touch& touch : touches) {
        TrackedPointer& finger = fingers.try_emplace(touch.fingerId, touch.fingerId).first->second;
        finger.MoveTo(touch.position);
        if (touch.phase == TouchPhase::Began)
            finger.Press(MouseButton::Left);
        finger.FollowDrags();
        if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled) {
            finger.Release(MouseButton::Left, touch.phase == TouchPhase::Ended);
            // Must follow the release, because it clears the hit that the click is compared with.
            finger.Leave();
        }
    }
}

void PointerRouter::RouteMouse() {
    const auto isUsed = [](MouseButton button) { return Input::Held(button) || Input::WentUp(button); };
    // A mouse that vanishes while a button is held, or just as it goes up, is still followed, so
    // that its gesture gets its end.
    if (!Input::MousePresent() && std::ranges::none_of(MOUSE_BUTTONS, isUsed)) {
        mouse.Leave();
        return;
    }

    mouse.MoveTo(Input::MousePosition());
    // Presses come before releases, so a button that went down and up within one frame still gives
    // a full click.
    for (const MouseButton button : MOUSE_BUTTONS)
        if (Input::WentDown(button))
            mouse.Press(button);
    mouse.FollowDrags();
    for (const MouseButton button : MOUSE_BUTTONS)
        if (Input::WentUp(button))
            mouse.Release(button);
    if (Input::Wheel() != Vec2())
        mouse.TurnWheel(Input::Wheel());
}

} // namespace Platform
