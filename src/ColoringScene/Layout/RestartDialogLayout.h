#pragma once

#include "Platform/Scene/Node.h"

namespace UI::ColoringScene {

/// Adds the dialog that asks before the restart button wipes the picture, on a canvas of its own.
void BuildRestartDialog(Platform::Node& sceneRoot);

} // namespace UI::ColoringScene
