#pragma once

#include "Platform/Runtime/AnimationCurve.h"
#include "SharedUI/Startup/AbstractStartupAnimation.h"

#include <memory>

namespace Platform {
class AudioClip;
class CanvasGroup;
} // namespace Platform

namespace UI::Startup {

/// Fades in the logo, its label and a spinner, and then leaves only the spinner. Until it starts, none is visible.
class OrvantiStartupAnimation : public AbstractStartupAnimation {
public:
    Platform::Handle<Platform::CanvasGroup> Logo;
    Platform::Handle<Platform::CanvasGroup> Label;
    Platform::Handle<Platform::CanvasGroup> Spinner;
    std::shared_ptr<Platform::AudioClip> LogoSound;
    Platform::AnimationCurve FadeCurve;

    void StartAnimation() override { StartRoutine(Play()); }
    [[nodiscard]] bool Ready() const override { return ready; }

private:
    void OnCreate() override;
    Platform::Routine Play();
    Platform::Routine Fade(Platform::Handle<Platform::CanvasGroup> group, float from, float to, float duration);

    bool ready = false;
};

} // namespace UI::Startup
