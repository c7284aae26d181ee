#include "SharedUI/Startup/OrvantiStartupAnimation.h"

#include "Core/Audio/SFXManager.h"
#include "Platform/Runtime/FrameTime.h"
#include "Platform/Toolkit/CanvasGroup.h"

namespace UI::Startup {

using namespace Platform;

void OrvantiStartupAnimation::OnCreate() {
    for (const auto& group : {Logo, Label, Spinner})
        group->SetAlpha(0);
}

Routine OrvantiStartupAnimation::Play() {
    co_await Seconds(0.5f);
    Audio::SFXManager::Instance()->PlaySFX(LogoSound);
    co_await Fade(Logo, 0, 1, 1);
    co_await Fade(Label, 0, 1, 1);
    co_await Seconds(1);
    co_await Fade(Spinner, 0, 1, 0.3f);
    co_await Fade(Label, 1, 0, 0.3f);
    co_await Fade(Logo, 1, 0, 0.3f);
    ready = true;
}

Routine OrvantiStartupAnimation::Fade(Handle<CanvasGroup> group, float from, float to, float duration) {
    for (float elapsed = 0; elapsed < duration;) {
        elapsed += FrameTime::Delta();
        group->SetAlpha(from + (to - from) * FadeCurve.Evaluate(Clamp01(elapsed / duration)));
        co_await EndOfFrame();
    }
    co_await EndOfFrame();
}

} // namespace UI::Startup
