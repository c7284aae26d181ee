#pragma once

#include "Coloring/Images/AbstractImage.h"
#include "SharedUI/Layout/Widgets.h"

namespace UI::ColoringScene {

// The buttons of the coloring screen, each with its behaviour.

Element BackButton(Platform::Node& parent);
Element RestartButton(Platform::Node& parent);
Element ProgressButton(Platform::Node& parent, ColoringBook::AbstractImage& picture);
Element UndoButton(Platform::Node& parent, ColoringBook::AbstractImage& picture);
Element EyedropperButton(Platform::Node& parent);
Element FillButton(Platform::Node& parent, ColoringBook::AbstractImage& picture);

// These hide themselves. Achievements and challenges look for them all the same.
Element HintButton(Platform::Node& parent);
Element HintVideoButton(Platform::Node& parent);
Element PouringButton(Platform::Node& parent);

} // namespace UI::ColoringScene
