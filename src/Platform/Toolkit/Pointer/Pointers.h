#pragma once

#include "Platform/Toolkit/Pointer/PointerEvent.h"

namespace Platform {

/// Questions about the pointers and the interface.
struct Pointers {
    /// Whether that finger, or the mouse, was over a graphic that takes hits when this frame began.
    static bool IsOverInterface(int pointerId = PointerEvent::MOUSE);
    /// The node of the foremost graphic that takes a hit at that pixel, or null.
    static Node* HitAt(Vec2 screenPoint);
    /// The pixels that a press must move to become a drag.
    static float DragThreshold();
};

} // namespace Platform
