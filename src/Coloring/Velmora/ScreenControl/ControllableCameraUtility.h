#pragma once

#include "Platform/Input/Input.h"

namespace Velmora::ScreenControl {

/// What the camera and its controls ask about pointers.
struct ControllableCameraUtility {
    static constexpr int MOUSE_FINGER_ID = -1;
    /// The controls that act unless a scene switches others on.
    static constexpr bool MouseEnabled = false;
    static constexpr bool TouchEnabled = true;

    static bool TouchInProgress(const Platform::Touch& touch);
    static bool TouchEnded(const Platform::Touch& touch);
    /// Whether any finger is on the interface. The mouse does not count.
    static bool IsPointerOverSceneNode();
};

} // namespace Velmora::ScreenControl
