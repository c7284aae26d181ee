#pragma once

#include "ColoringScene/Camera/CameraRescaler.h"

namespace UI::ColoringScene {

/// Adds the pan-and-zoom camera, with mouse and touch controls, that draws the picture on white in that area.
CameraRescaler& BuildColoringCamera(Platform::Node& sceneRoot, ScreenCoordinatesProvider& area);

} // namespace UI::ColoringScene
