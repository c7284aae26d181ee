#include "SharedUI/Components/NotificationAnimation.h"

#include "Platform/Runtime/FrameTime.h"

namespace UI::Components {

using namespace Platform;

void NotificationAnimation::Play(float duration) {
    animationProgress = 0;
    if (!Owner().ActiveInHierarchy() || !Enabled())
        return;
    animationLength = duration;
    started = true;
}

Routine NotificationAnimation::CaptureSize() {
    co_await EndOfFrame(); // It has no size before the first layout.
    defaultSize = OwnBox().Size();
}

void NotificationAnimation::OnUpdate() {
    // A badge that was hidden in its first frame has lost that routine.
    if (!defaultSize && capture.IsDone())
        capture = StartRoutine(CaptureSize());
    if (!started || !defaultSize)
        return;
    animationProgress = Clamp01(animationProgress + FrameTime::Delta() / animationLength);
    OwnBox().SetSize(*defaultSize * Curve.Evaluate(animationProgress));
    started = animationProgress < 1;
}

} // namespace UI::Components
