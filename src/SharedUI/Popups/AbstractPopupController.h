#pragma once

#include "Platform/Runtime/Global.h"
#include "Platform/Scene/Template.h"
#include "SharedUI/Popups/AbstractPopupWindow.h"

namespace UI {

/// Owns one popup window.
class PopupOwner : public Platform::Component {
public:
    Platform::Template<AbstractPopupWindow> PopupTemplate;
    Platform::Handle<Platform::Node> PopupContainer;
    /// Empty until the first Toggle().
    Platform::Handle<AbstractPopupWindow> PopupWindow;

    /// Shows the window in front of its siblings or, if it is shown, hides it.
    virtual void Toggle();

protected:
    /// Makes the window if there is none, and otherwise flips whether it is active.
    void CreateOrFlipWindow();
};

/// Base of the controller T of one kind of window. Every scene that can open the window holds one.
template <class T>
class AbstractPopupController : public PopupOwner {
public:
    /// The T that was created last; empty once any T is destroyed.
    static Platform::Handle<T> ActiveController() { return Platform::Global<Slot>().controller; }

protected:
    void OnCreate() override { Platform::Global<Slot>().controller = static_cast<T*>(this); }
    void OnDestroy() override { Platform::Global<Slot>().controller = nullptr; }

private:
    struct Slot {
        Platform::Handle<T> controller;
    };
};

} // namespace UI
