/*
 * A drag only adds up its movement, its end picks the page, and the frames after it ease the view
 * there.
 */
#include "SharedUI/Scrolling/UIScrollSnap.h"

#include "Platform/Runtime/Format.h"
#include "Platform/Runtime/FrameTime.h"

namespace UI {

using namespace Platform;

void UIScrollSnap::OnCreate() {
    scrollRect = Owner().Require<ScrollView>();
    scrollSnapStep = scrollRect->viewport->Width();
    Log::Info(Format("Viewport width: {0}", scrollSnapStep));
}

void UIScrollSnap::OnDragBegin(const PointerEvent& event) {
    // Pages are counted anew at each drag, so added ones count from the next drag on.
    snaps = PagesContainer->ChildCount();
    lastPosition = event.position;
    displacement = {};
    dragging = true;
}

void UIScrollSnap::OnDrag(const PointerEvent& event) {
    displacement += event.position - std::exchange(lastPosition, event.position);
}

void UIScrollSnap::OnDragEnd(const PointerEvent&) {
    // With a viewport of 500 and a threshold of 0.2, a drag must exceed 100. Dragging left goes to
    // the next page.
    if (std::abs(displacement.x) > MovementTreshold * scrollSnapStep)
        snapTo = Clamp(snapTo + (displacement.x > 0 ? -1 : 1), 0, snaps - 1);
    dragging = false;
}

void UIScrollSnap::OnUpdate() {
    if (dragging)
        return;
    // Page 2 of 5, counted from 0, lies at 2 / 4 = 0.5. A single page would divide by 0.
    const float target = snaps > 1 ? float(snapTo) / float(snaps - 1) : 0;
    const float position = scrollRect->NormalizedPosition(Axis::Horizontal);
    scrollRect->SetNormalizedPosition(Axis::Horizontal, Lerp(position, target, FrameTime::Delta() * ScrollSpeed));
}

} // namespace UI
