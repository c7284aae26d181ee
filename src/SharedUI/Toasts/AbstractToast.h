#pragma once

#include "Platform/Toolkit/Box.h"
#include "Platform/Toolkit/Pointer/PointerEvent.h"
#include "SharedUI/UIEvents.h"

namespace Platform {
class CanvasGroup;
}

namespace UI {

/// A banner that slides in from the left and, after a while or a swipe, out to the right. It rests where it was built.
class AbstractToast : public Platform::BoxComponent, public Platform::DragHandler {
public:
    Platform::Handle<Platform::CanvasGroup> canvasGroup;
    float timeToClose = 3; ///< Seconds, from the start of the opening.
    UIEventGeneric ToastClosed;

    /// Plays it from the start.
    void OnToastOpen();
    void CloseToastImmediately();

    void OnDrag(const Platform::PointerEvent& event) override;
    void OnDragEnd(const Platform::PointerEvent& event) override;

private:
    void OnCreate() override { startPosition = OwnBox().AnchoredPosition(); }

    Platform::Routine SlideIn();
    Platform::Routine SlideOut();
    Platform::Routine CloseInTime();
    void StartClosing();
    void FinishClosing();

    /// How far it is to the right of its resting place.
    [[nodiscard]] float Offset() const { return OwnBox().AnchoredPosition().x - startPosition.x; }
    void SetOffset(float offset) { OwnBox().SetAnchoredPosition(startPosition + Platform::Vec2(offset, 0)); }
    [[nodiscard]] bool IsSwipedAway() const;
    [[nodiscard]] float ToCanvasUnits(float pixels) const;
    [[nodiscard]] float ScreenWidth() const;

    Platform::Vec2 startPosition;
    Platform::RoutineHandle opening;
    Platform::RoutineHandle closing;
};

} // namespace UI
