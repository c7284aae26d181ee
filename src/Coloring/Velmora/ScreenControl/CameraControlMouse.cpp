/*
 * Turns the mouse's state in each frame into touch and zoom events. A press over the interface
 * starts no touch, and the drag and release that follow it are ignored as well.
 */
#include "Coloring/Velmora/ScreenControl/CameraControlMouse.h"

#include "Coloring/Velmora/ScreenControl/ControllableCameraUtility.h"
#include "Platform/Toolkit/Pointer/Pointers.h"

namespace Velmora::ScreenControl {

using namespace Platform;

namespace {

bool MouseIsOverInterface() {
    return Pointers::IsOverInterface(ControllableCameraUtility::MOUSE_FINGER_ID);
}

} // namespace

void CameraControlMouse::OnUpdate() {
    if (!ControlEnabled())
        return;

    if (Input::WentDown(MouseButton::Left)) {
        // Decided at the press and kept until the next one, so a drag begun on the picture goes on
        // over the interface.
        touchIsStarted = !MouseIsOverInterface();
        if (touchIsStarted)
            RaiseTouchStart(Input::MousePosition());
    }
    if (touchIsStarted && Input::Held(MouseButton::Left))
        HandleTouchInProgress();
    if (touchIsStarted && Input::WentUp(MouseButton::Left))
        RaiseTouchEnd(Input::MousePosition());

    const float steps = Input::Wheel().y;
    if (!Approximately(steps, 0) && ZoomAllowed() && !MouseIsOverInterface())
        HandleWheel(steps);
}

void CameraControlMouse::HandleWheel(float steps) {
    // With a ZoomSpeed of 2, one step down gives a delta of -2, which makes the camera's view
    // smaller.
    RaiseEventZoom(Input::MousePosition(), ZoomSpeed * steps);
}

void CameraControlMouse::HandleTouchInProgress() {
    RaiseTouchInProgress(Input::MousePosition());
}

} // namespace Velmora::ScreenControl
