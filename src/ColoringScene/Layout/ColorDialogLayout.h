#pragma once

#include "ColoringScene/ColorPicker/DialogColorCustomisation.h"

namespace UI::ColoringScene {

/// The template of the window in which a color is mixed. It fills its parent.
DialogColorCustomisation& ColorDialog(Platform::Node& parent);

/// A popup canvas with that window's controller.
void BuildColorDialog(Platform::Node& sceneRoot);

} // namespace UI::ColoringScene
