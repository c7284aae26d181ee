#include "SharedUI/Toasts/AbstractToast.h"

#include "Platform/Runtime/FrameTime.h"
#include "Platform/Runtime/Screen.h"
#include "Platform/Toolkit/Canvas.h"
#include "Platform/Toolkit/CanvasGroup.h"

namespace UI {

using namespace Platform;

namespace {

/// A swipe longer than this part of the toast's width dismisses it.
constexpr float SWIPE_SHARE = 1 / 3.5f;

/// Eases from 0 to 1 in a third of a second.
float SlideProgress(float seconds) {
    return glm::smoothstep(0.0f, 1.0f, 3 * seconds);
}

} // namespace

void AbstractToast::OnToastOpen() {
    StopAllRoutines();
    closing = {};
    canvasGroup->SetAlpha(0);
    canvasGroup->SetTakesHits(true);
    SetOffset(0);
    opening = StartRoutine(SlideIn());
    StartRoutine(CloseInTime());
}

void AbstractToast::CloseToastImmediately() {
    SetOffset(ScreenWidth());
    canvasGroup->SetAlpha(0);
    FinishClosing();
}

void AbstractToast::OnDrag(const PointerEvent& event) {
    // The finger may still be moving after the toast has gone.
    if (!canvasGroup->TakesHits())
        return;
    SetOffset(Offset() + ToCanvasUnits(event.delta.x));
    if (IsSwipedAway())
        StartClosing();
}

void AbstractToast::OnDragEnd(const PointerEvent&) {
    if (!IsSwipedAway())
        SetOffset(0);
}

Routine AbstractToast::SlideIn() {
    for (float time = 0; canvasGroup->Alpha() < 1; time += FrameTime::Delta()) {
        const float progress = SlideProgress(time);
        SetOffset(-ScreenWidth() * (1 - progress));
        canvasGroup->SetAlpha(progress);
        co_await NextFrame();
    }
}

Routine AbstractToast::SlideOut() {
    for (float time = 0, progress = 0; progress < 1; time += FrameTime::Delta()) {
        progress = SlideProgress(time);
        SetOffset(Lerp(Offset(), ScreenWidth(), progress));
        canvasGroup->SetAlpha(1 - progress);
        co_await NextFrame();
    }
    FinishClosing();
}

Routine AbstractToast::CloseInTime() {
    co_await Seconds(timeToClose);
    StartClosing();
}

void AbstractToast::StartClosing() {
    // Two slides at once would fight over the opacity.
    opening.Stop();
    if (!closing)
        closing = StartRoutine(SlideOut());
}

void AbstractToast::FinishClosing() {
    StopAllRoutines();
    canvasGroup->SetTakesHits(false);
    ToastClosed.Raise();
}

bool AbstractToast::IsSwipedAway() const {
    return std::abs(Offset()) > OwnBox().Width() * SWIPE_SHARE;
}

float AbstractToast::ToCanvasUnits(float pixels) const {
    const Canvas* canvas = OwnBox().RootCanvas();
    return canvas ? pixels / canvas->ScaleFactor() : pixels;
}

float AbstractToast::ScreenWidth() const {
    return ToCanvasUnits(float(Screen::Current().size.x));
}

} // namespace UI
