#pragma once

#include "Platform/Scene/Node.h"

namespace UI::ColoringScene {

/// Adds the dialogs that offer fills, hints and pourings for a video, on a canvas of their own.
void BuildVideoDialogs(Platform::Node& sceneRoot);

} // namespace UI::ColoringScene
