/*
 * Sorts a touch into running or finished by its phase, and asks the toolkit about every current
 * finger in turn. No state is kept, and a touch in any phase but the four named here passes
 * neither test.
 */
#include "Coloring/Velmora/ScreenControl/ControllableCameraUtility.h"

#include "Platform/Toolkit/Pointer/Pointers.h"

#include <algorithm>

namespace Velmora::ScreenControl {

using namespace Platform;

bool ControllableCameraUtility::TouchInProgress(const Touch& touch) {
    return touch.phase == TouchPhase::Moved || touch.phase == TouchPhase::Stationary;
}

bool ControllableCameraUtility::TouchEnded(const Touch& touch) {
    return touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
}

bool ControllableCameraUtility::IsPointerOverSceneNode() {
    return std::ranges::any_of(Input::Touches(),
                               [](const Touch& touch) { return Pointers::IsOverInterface(touch.fingerId); });
}

} // namespace Velmora::ScreenControl
