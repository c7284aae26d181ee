#pragma once

#include "Platform/Toolkit/Controls/Button.h"
#include "SharedUI/Gate/ParentalGateController.h"

namespace UI {

/// Has the button open the link behind the parental gate.
inline void BindLink(Platform::Button& button, std::string url) {
    button.Clicked.Add(Platform::Unowned([url = std::move(url)] { ParentalGateController::OpenLink(url); }));
}

/// The same, but hides the button if there is no link.
inline void BindOptionalLink(Platform::Button& button, std::string url) {
    button.Owner().SetActive(!url.empty());
    BindLink(button, std::move(url));
}

} // namespace UI
