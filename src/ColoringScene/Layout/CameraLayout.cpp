#include "ColoringScene/Layout/CameraLayout.h"

#include "Coloring/Velmora/ScreenControl/CameraControlTouch.h"
#include "ColoringScene/Camera/SmoothMouseControl.h"

namespace UI::ColoringScene {

using namespace Platform;

CameraRescaler& BuildColoringCamera(Node& sceneRoot, ScreenCoordinatesProvider& area) {
    // It starts at the origin, from where the zoom button measures how far the player has strayed.
    Node& node = sceneRoot.AddChild("Camera");
    auto& rescaler = node.Add<CameraRescaler>();
    rescaler.SetFOVRestrictor(area);
    rescaler.ControllableCamera().MinSize = 1.5f;

    auto& mouse = node.Add<SmoothMouseControl>();
    mouse.ActiveCamera = rescaler.ControllableCamera();
    mouse.ZoomSpeed = -0.22f;
    mouse.SetControlEnabled(true);

    auto& touch = node.Add<Velmora::ScreenControl::CameraControlTouch>();
    touch.ActiveCamera = rescaler.ControllableCamera();
    touch.ZoomSpeed = 0.05f;
    return rescaler;
}

} // namespace UI::ColoringScene
