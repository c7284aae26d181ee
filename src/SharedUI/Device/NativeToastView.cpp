/*
 * Shows one message at a time, with a routine that fades it in and out and then destroys it.
 */
#include "SharedUI/Device/NativeToastView.h"

#include "Platform/Runtime/FrameTime.h"
#include "Platform/Scene/Scene.h"
#include "Platform/Toolkit/CanvasGroup.h"

namespace UI {

using namespace Platform;

void NativeToastView::Show(const NativeToast& toast) {
    // The old fade must stop first, or it would go on to fade and destroy the new message.
    StopAllRoutines();
    Destroy(message);
    message = Instantiate([&](Node& parent) -> Node& { return MessageTemplate(parent, toast); }, Owner());
    StartRoutine(FadeInAndOut(toast.seconds));
}

Routine NativeToastView::FadeInAndOut(float seconds) {
    constexpr float FADE_SECONDS = 0.2f;
    for (float time = 0; time < seconds; time += FrameTime::UnscaledDelta()) {
        // For two seconds, alpha is 0.5 at 0.1 and again at 1.9.
        message->Require<CanvasGroup>().SetAlpha(Clamp01(std::min(time, seconds - time) / FADE_SECONDS));
        co_await NextFrame();
    }
    Destroy(message);
}

} // namespace UI
