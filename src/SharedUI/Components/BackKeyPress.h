#pragma once

#include "Platform/Scene/Component.h"

namespace UI::Components {

/// Lets the back key press its Button, or switch its Toggle off while it is on, as long as a tap at the control's
/// centre would reach it: Escape then closes the popup or panel on top, and only with none open does it go on to leave
/// the screen. The press is taken before any update sees it.
class BackKeyPress : public Platform::Component {
private:
    void OnCreate() override;
    void OnInput();
};

} // namespace UI::Components
