#pragma once

#include "Platform/Toolkit/Drawing/Text.h"

namespace UI {

/// Writes the frame time in the top left corner of every scene.
class FPSDisplay : public Platform::Component {
    void OnCreate() override;
    void OnUpdate() override;

    Platform::Handle<Platform::Text> label;
    float deltaTime = 0;
};

} // namespace UI
