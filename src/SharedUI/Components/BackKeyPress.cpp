/*
 * Listens for Escape in the input phase and acts on the control of its own node, with a button
 * taking precedence over a toggle.
 */
#include "SharedUI/Components/BackKeyPress.h"

#include "Platform/Input/Input.h"
#include "Platform/Runtime/Frame.h"
#include "Platform/Toolkit/Box.h"
#include "Platform/Toolkit/Controls/Button.h"
#include "Platform/Toolkit/Controls/Toggle.h"
#include "Platform/Toolkit/Pointer/Dispatch.h"
#include "Platform/Toolkit/Pointer/PointerEvent.h"
#include "Platform/Toolkit/Pointer/Pointers.h"

namespace UI::Components {

using namespace Platform;

void BackKeyPress::OnCreate() {
    // Added once and not tied to enabling, hence the check for it in OnInput().
    Phases().Input.Add(this, &BackKeyPress::OnInput);
}

void BackKeyPress::OnInput() {
    if (!ActiveAndEnabled() || !Input::WentDown(Key::Escape))
        return;
    auto* button = Owner().Get<Button>();
    auto* toggle = Owner().Get<Toggle>();
    const Control* control = button ? static_cast<Control*>(button) : toggle;
    if (!control || !control->Responds() || (!button && !toggle->IsOn()))
        return;
    // Whatever covers the control, a toast or another popup, keeps the key for itself or for the screen.
    const Vec2 centre = Owner().Require<Box>().ScreenRect().Center();
    // Taking the press comes last, since a key taken before the other checks would be lost to
    // others whenever one of them failed.
    if (NearestHandler<ClickHandler>(Pointers::HitAt(centre)) != &Owner() || !Input::TakePress(Key::Escape))
        return;
    if (button)
        button->Clicked.Raise();
    else
        toggle->SetIsOn(false);
}

} // namespace UI::Components
