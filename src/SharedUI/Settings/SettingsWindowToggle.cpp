#include "SharedUI/Settings/SettingsWindowToggle.h"

#include "Platform/Toolkit/Controls/Button.h"
#include "SharedUI/Settings/SettingsScreenController.h"

void SettingsWindowToggle::OnCreate() {
    Owner().Require<Platform::Button>().Clicked.Add([] { UI::SettingsScreenController::ActiveController()->Toggle(); });
}
