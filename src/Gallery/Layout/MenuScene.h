/*
 * Declares the single function that builds the menu under a node.
 */
#pragma once

namespace Platform {
class Node;
}

namespace UI::MainMenu {

void BuildMenuScene(Platform::Node& root);

} // namespace UI::MainMenu
