#include "SharedUI/Components/BackKeyPress.h"

#include "Platform/Input/Input.h"
#include "Platform/Runtime/Frame.h"
#include "Platform/Toolkit/Box.h"
#include "Platform/Toolkit/Controls/Button.h"
#include "Platform/Toolkit/Pointer/Dispatch.h"
#include "Platform/Toolkit/Pointer/PointerEvent.h"
#include "Platform/Toolkit/Pointer/Pointers.h"

namespace UI::Components {

using namespace Platform;

void BackKeyPress::OnCreate() {
    Phases().Input.Add(this, &BackKeyPress::OnInput);
}

void BackKeyPress::OnInput() {
    if (!ActiveAndEnabled() || !Input::WentDown(Key::Escape))
        return;
    auto& button = Owner().Require<Button>();
    const Vec2 centre = Owner().Require<Box>().ScreenRect().Center();
    // Whatever covers the button, a toast or another popup, keeps the key for itself or for the screen.
    if (!button.Responds() || NearestHandler<ClickHandler>(Pointers::HitAt(centre)) != &Owner())
        return;
    if (Input::TakePress(Key::Escape))
        button.Clicked.Raise();
}

} // namespace UI::Components
