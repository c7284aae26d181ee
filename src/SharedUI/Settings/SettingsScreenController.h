#pragma once

#include "SharedUI/Popups/AbstractPopupController.h"

namespace UI {

/// Owns the settings window, which keeps its place among its siblings and is not told that it has opened.
class SettingsScreenController : public AbstractPopupController<SettingsScreenController> {
public:
    void Toggle() override { CreateOrFlipWindow(); }
};

} // namespace UI
