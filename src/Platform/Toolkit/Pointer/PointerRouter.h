#pragma once

#include "Platform/Toolkit/Pointer/PointerEvent.h"

#include <array>
#include <map>
#include <optional>

namespace Platform {

/// One finger, or the mouse: turns its positions and presses into events for the nodes under it.
class TrackedPointer {
public:
    explicit TrackedPointer(int id) : current{.pointerId = id} {}

    /// Once a frame, before the rest.
    void MoveTo(Vec2 position);
    void Press(MouseButton button);
    /// Begins and carries on the drags of the buttons that are down.
    void FollowDrags();
    /// Without `mayClick`, as for a cancelled touch.
    void Release(MouseButton button, bool mayClick = true);
    void TurnWheel(Vec2 steps);
    /// It is over nothing any more.
    void Leave();

    [[nodiscard]] bool IsOverInterface() const { return overInterface; }

private:
    /// From a press to its release.
    struct Gesture {
        Vec2 pressPosition;
        Handle<Node> pressHit;
        Handle<Node> pressed;
        Handle<Node> clicked;
        Handle<Node> dragged;
        bool dragging = false;
    };

    void Hover(Node* hit);
    void FollowDrag(MouseButton button, Gesture& gesture);
    [[nodiscard]] PointerEvent EventOf(MouseButton button, const Gesture& gesture) const;

    PointerEvent current;
    std::vector<Handle<Node>> hovered; ///< From the node that is hit upward.
    std::array<std::optional<Gesture>, 3> gestures;
    bool overInterface = false;
};

/// Hands each frame's raw input to the pointers.
class PointerRouter : public Tracked {
public:
    PointerRouter();

    [[nodiscard]] bool IsOverInterface(int pointerId) const;

private:
    void RouteFingers();
    void RouteMouse();

    TrackedPointer mouse{PointerEvent::MOUSE};
    std::map<int, TrackedPointer> fingers;
};

} // namespace Platform
