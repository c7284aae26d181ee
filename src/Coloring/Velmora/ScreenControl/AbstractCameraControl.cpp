/*
 * Subscribes the camera to this control's events at the start and unsubscribes it at the end;
 * without a camera, zooming counts as allowed.
 */
#include "Coloring/Velmora/ScreenControl/AbstractCameraControl.h"

#include "Coloring/Velmora/ScreenControl/ControllableCamera.h"

namespace Velmora::ScreenControl {

void AbstractCameraControl::OnStart() {
    if (ActiveCamera)
        ActiveCamera->Attach(*this);
}

void AbstractCameraControl::OnDestroy() {
    if (ActiveCamera)
        ActiveCamera->Detach(*this);
}

bool AbstractCameraControl::ZoomAllowed() const {
    return !ActiveCamera || ActiveCamera->ZoomEnabled;
}

} // namespace Velmora::ScreenControl
