#pragma once

#include "Platform/Toolkit/Drawing/Text.h"
#include "SharedUI/Components/NotificationAnimation.h"

namespace UI::ColoringScene {

/// The badge that says how many fills, pourings or hints are left.
class AidCounter {
public:
    Platform::Handle<Platform::Text> text;
    Platform::Handle<UI::Components::NotificationAnimation> AnimatedCounter;

    /// Writes the number, or for none that a video would bring more. It does not pulse.
    void Write(int count);
    /// Pulses if the number is another than last time.
    void PulseIfChanged(int count);

private:
    int counterValue = 0;
};

} // namespace UI::ColoringScene
