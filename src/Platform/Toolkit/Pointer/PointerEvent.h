#pragma once

#include "Platform/Input/Input.h"
#include "Platform/Scene/Node.h"

namespace Platform {

/// What a finger, or one button of the mouse, is doing. Points are pixels from the bottom left.
struct PointerEvent {
    static constexpr int MOUSE = -1;

    int pointerId = MOUSE;                  ///< Or the finger's id.
    MouseButton button = MouseButton::Left; ///< A finger counts as the left button.
    Vec2 position;
    Vec2 delta; ///< Since the last frame; in the frame in which a drag begins, since the press.
    Vec2 pressPosition;
    Vec2 wheel;
    Handle<Node> hit;      ///< The node of the graphic that is under the pointer now.
    Handle<Node> pressHit; ///< The one that was under it at the press.
};

// A component takes pointer events by deriving from these. An event bubbles from the graphic that was hit to the
// nearest node with an enabled handler of its kind, and reaches every such handler of that node. Within a frame the
// order is: exit, enter, down, drag begin, drag, up, click, drag end.

class PressHandler {
public:
    virtual void OnPointerDown(const PointerEvent&) {}
    /// Also when a drag takes the pointer away to another node.
    virtual void OnPointerUp(const PointerEvent&) {}

protected:
    ~PressHandler() = default;
};

/// A click is a press and a release on the same handler, unless another node took a drag from it in between.
class ClickHandler {
public:
    virtual void OnPointerClick(const PointerEvent& event) = 0;

protected:
    ~ClickHandler() = default;
};

/// These reach every node from the one that is hit up to the root, and go on during a drag.
class HoverHandler {
public:
    virtual void OnPointerEnter(const PointerEvent&) {}
    virtual void OnPointerExit(const PointerEvent&) {}

protected:
    ~HoverHandler() = default;
};

class DragHandler {
public:
    /// At the press, which may never become a drag.
    virtual void OnDragPrepare(const PointerEvent&) {}
    virtual void OnDragBegin(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnDragEnd(const PointerEvent&) {}

protected:
    ~DragHandler() = default;
};

class WheelHandler {
public:
    /// Returns whether it used the turn; if not, that bubbles on.
    virtual bool OnWheel(const PointerEvent& event) = 0;

protected:
    ~WheelHandler() = default;
};

} // namespace Platform
