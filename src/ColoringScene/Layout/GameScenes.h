#pragma once

#include "Platform/Scene/Node.h"

namespace UI::ColoringScene {

/// The scene of plain pictures: free coloring, from the grouped palette and the player's own colors.
void BuildColoringScene(Platform::Node& root);

/// The scene of numbered, matched and pixel pictures. It is built for the kind of the selected page.
void BuildGuidedColoringScene(Platform::Node& root);

} // namespace UI::ColoringScene
