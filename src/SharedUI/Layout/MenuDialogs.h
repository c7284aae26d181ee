#pragma once

#include "SharedUI/Layout/Widgets.h"

/// The pieces of BuildMenuPopups().
namespace UI {

/// A hidden, shaded layer over the canvas, for a DialogLayer.
Element HiddenLayer(Platform::Node& canvas, std::string_view name);

void BuildWelcome(Platform::Node& canvas);
void BuildSettings(Platform::Node& canvas);
void BuildRatingPrompt(Platform::Node& canvas);
void BuildPageDialogs(Platform::Node& canvas);

} // namespace UI
