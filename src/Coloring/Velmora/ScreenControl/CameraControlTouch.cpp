/*
 * Turns the fingers on the screen into touch and zoom events, frame by frame. The first finger's
 * press decides whether a gesture starts, and it ends once none of the listed fingers is still
 * down. Each update closes by storing the positions against which the next one measures a pinch.
 */
#include "Coloring/Velmora/ScreenControl/CameraControlTouch.h"

#include "Coloring/Velmora/ScreenControl/ControllableCameraUtility.h"
#include "Platform/Toolkit/Pointer/Pointers.h"

#include <algorithm>
#include <utility>

namespace Velmora::ScreenControl {

using namespace Platform;

bool CameraControlTouch::IsNotOver(const Touch& touch) {
    return !ControllableCameraUtility::TouchEnded(touch);
}

void CameraControlTouch::OnUpdate() {
    const std::span<const Touch> touches = Input::Touches();

    if (!touches.empty() && touches[0].phase == TouchPhase::Began)
        StartTouch(touches[0]);
    // Without the zoom test, lifting one finger of a pinch would let the other pan the picture.
    if (touchIsStarted && !zoomGestureStarted && touches.size() == 1 &&
        ControllableCameraUtility::TouchInProgress(touches[0]))
        RaiseTouchInProgress(touches[0].position);
    if (touchIsStarted && touches.size() == 2)
        Pinch(touches[0].position, touches[1].position);
    // Ends a pinch whose fingers vanished without being lifted.
    if (lastTouchPosition.empty())
        zoomGestureStarted = false;
    if (!touches.empty() && std::ranges::none_of(touches, IsNotOver))
        EndTouch(touches[0]);

    // Rebuilt only after Pinch() has compared against the old positions.
    lastTouchPosition.clear();
    for (const Touch& touch : touches)
        if (IsNotOver(touch))
            lastTouchPosition.push_back(touch.position);
}

void CameraControlTouch::StartTouch(const Touch& touch) {
    touchIsStarted = !Pointers::IsOverInterface(touch.fingerId);
    if (touchIsStarted)
        RaiseTouchStart(touch.position);
}

void CameraControlTouch::Pinch(Vec2 first, Vec2 second) {
    if (!ZoomAllowed())
        return;
    if (!std::exchange(zoomGestureStarted, true))
        LastZoomCenter = (first + second) / 2.0f;
    // When the second finger has just landed there is one earlier position at most, so nothing can
    // be compared yet.
    if (lastTouchPosition.size() < 2)
        return;
    // Positive as the fingers close: from 300 to 280 pixels apart gives 20, and a ZoomSpeed of
    // 0.05 makes that a delta of 1.
    const float narrowing = glm::distance(lastTouchPosition[0], lastTouchPosition[1]) - glm::distance(first, second);
    RaiseEventZoom(LastZoomCenter, narrowing * ZoomSpeed);
}

void CameraControlTouch::EndTouch(const Touch& touch) {
    if (!std::exchange(touchIsStarted, false))
        return;
    // A pinch ends without a TouchEnd, so it is not taken for a tap.
    if (!std::exchange(zoomGestureStarted, false))
        RaiseTouchEnd(touch.position);
}

} // namespace Velmora::ScreenControl
