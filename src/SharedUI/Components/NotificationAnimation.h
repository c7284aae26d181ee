#pragma once

#include "Platform/Runtime/AnimationCurve.h"
#include "Platform/Toolkit/Box.h"

#include <optional>

namespace UI::Components {

/// Pulses the size of a badge.
class NotificationAnimation : public Platform::BoxComponent {
public:
    /// The size factor over the pulse; it should end at 1.
    Platform::AnimationCurve Curve = Platform::AnimationCurve::Pulse(1.3f);

    /// Starts over if a pulse is running. An inactive badge does not pulse.
    void Play(float duration);

private:
    void OnStart() override { capture = StartRoutine(CaptureSize()); }
    void OnUpdate() override;
    Platform::Routine CaptureSize();

    Platform::RoutineHandle capture;
    std::optional<Platform::Vec2> defaultSize;
    float animationProgress = 0;
    float animationLength = 0;
    bool started = false;
};

} // namespace UI::Components
