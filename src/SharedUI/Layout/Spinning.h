#pragma once

#include "Platform/Scene/Component.h"

namespace UI {

/// Turns its node clockwise, but only while it can be seen, so that a hidden spinner lets the screen idle.
class Spinning : public Platform::Component {
public:
    float degreesPerSecond = 300;

private:
    void OnUpdate() override;
};

} // namespace UI
