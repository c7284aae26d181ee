#pragma once

#include "ColoringScene/View/ColoringView.h"

namespace UI::ColoringScene {

/// Adds the completion screen and hands it to the view, which must have its picture and camera already.
void BuildCompletionScreen(Platform::Node& sceneRoot, ColoringView& view);

} // namespace UI::ColoringScene
