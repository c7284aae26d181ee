#pragma once

#include "Platform/Scene/Component.h"

/// Makes the button of its node open the settings.
class SettingsWindowToggle : public Platform::Component {
    void OnCreate() override;
};
