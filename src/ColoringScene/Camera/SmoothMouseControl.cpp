#include "ColoringScene/Camera/SmoothMouseControl.h"

#include "Coloring/Velmora/ScreenControl/ControllableCamera.h"
#include "Platform/Input/Input.h"

#include <cmath>

namespace UI {

using namespace Platform;

void SmoothMouseControl::HandleWheel(float steps) {
    // Zoom that the limits would swallow must not pile up, or turning the wheel back would seem to do nothing.
    const float size = ActiveCamera->Size();
    pendingZoom = Clamp(pendingZoom + ZoomSpeed * steps, std::log(ActiveCamera->MinSize / size),
                        std::log(ActiveCamera->MaxSize / size));
    pointer = Input::MousePosition();
}

void SmoothMouseControl::OnUpdate() {
    constexpr float SHARE_PER_FRAME = 0.35f;
    constexpr float LAST_STEP = 0.004f;

    CameraControlMouse::OnUpdate();
    if (!ZoomAllowed())
        pendingZoom = 0;
    if (pendingZoom == 0)
        return;

    const float step = std::abs(pendingZoom) < LAST_STEP ? pendingZoom : pendingZoom * SHARE_PER_FRAME;
    pendingZoom -= step;

    auto& camera = *ActiveCamera;
    const Vec3 anchor = camera.Camera().ScreenToWorld(pointer);
    camera.Zoom(anchor, std::expm1(step));
    camera.Translate(anchor - camera.Camera().ScreenToWorld(pointer));
}

} // namespace UI
