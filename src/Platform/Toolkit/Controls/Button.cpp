/*
 * Raises one event for a left click and another for a right click, while the control responds.
 */
#include "Platform/Toolkit/Controls/Button.h"

namespace Platform {

void Button::OnPointerClick(const PointerEvent& event) {
    if (!Responds())
        return;
    if (event.button == MouseButton::Left)
        Clicked.Raise();
    else if (event.button == MouseButton::Right)
        RightClicked.Raise();
}

} // namespace Platform
