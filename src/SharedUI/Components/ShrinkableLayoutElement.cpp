/*
 * Scales the minimum width read at creation by the progress still left, one step a frame. The
 * progress is not reset, so the width does not come back.
 */
#include "SharedUI/Components/ShrinkableLayoutElement.h"

#include "Platform/Runtime/FrameTime.h"

namespace UI::Components {

using namespace Platform;

void ShrinkableLayoutElement::OnCreate() {
    layoutElement = Owner().Require<LayoutElement>();
    width = layoutElement->MinWidth();
}

void ShrinkableLayoutElement::Animate(bool animated) {
    // The loop still lets 1 through, so one pass sets the width to zero.
    if (!animated)
        animationProgress = 1;
    StartRoutine(Shrink());
}

Routine ShrinkableLayoutElement::Shrink() {
    while (animationProgress <= 1) {
        animationProgress += FrameTime::Delta() / AnimationLength;
        layoutElement->SetMinWidth(width * (1 - Clamp01(animationProgress)));
        co_await EndOfFrame();
    }
}

} // namespace UI::Components
