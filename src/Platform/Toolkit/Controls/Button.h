/*
 * Adds to a control one event for each of two mouse buttons.
 */
#pragma once

#include "Platform/Toolkit/Controls/Control.h"

namespace Platform {

class Button : public Control {
public:
    Event<> Clicked;
    Event<> RightClicked;

    void OnPointerClick(const PointerEvent& event) override;
};

} // namespace Platform
