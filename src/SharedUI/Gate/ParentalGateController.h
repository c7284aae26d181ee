#pragma once

#include "SharedUI/Popups/AbstractPopupController.h"

#include <string>

namespace UI {

/// Stands before everything that leaves the game. In a family-friendly build it asks a question first; in any other it
/// lets the action through at once. The first one lives for the whole run.
class ParentalGateController : public PopupOwner {
public:
    static Platform::Handle<ParentalGateController> Instance();

    /// Makes it the pending action, and toggles the gate.
    static void Guard(Platform::Callback<> action);
    /// Opens the link behind the gate.
    static void OpenLink(std::string url);

    void Toggle() override;

private:
    void OnCreate() override;
};

} // namespace UI
