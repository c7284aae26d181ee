#pragma once

#include "Platform/Scene/Component.h"
#include "SharedUI/UIEvents.h"

namespace Platform {
class Button;
}

namespace UI {

/// A window that its controller makes on first use, and then only shows and hides. It sits on its template's root.
class AbstractPopupWindow : public Platform::Component {
public:
    Platform::Handle<Platform::Button> CloseButton;
    /// The window asks to be hidden.
    UIEventGeneric PopupClosed;

    /// Each time that it has just become visible.
    virtual void OnPopupOpen() {}
    /// How a window closes itself.
    virtual void OnPopupClosed() { PopupClosed.Raise(); }

protected:
    /// An override calls this first.
    void OnCreate() override;
};

} // namespace UI
