#pragma once

#include "Platform/Scene/Component.h"

namespace UI::Components {

/// Lets the back key press its Button while a tap at the button's centre would reach it: Escape then closes the popup
/// on top, and only with no popup open does it go on to leave the screen. The press is taken before any update sees it.
class BackKeyPress : public Platform::Component {
private:
    void OnCreate() override;
    void OnInput();
};

} // namespace UI::Components
