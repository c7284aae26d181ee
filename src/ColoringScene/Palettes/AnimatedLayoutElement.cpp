/*
 * Hides or shows a cell by setting the minimum and preferred height of the LayoutElement beside
 * it, and raises the event once the final height is set. Show and Hide both stop a running
 * collapse first, so the last call wins and an interrupted collapse raises nothing.
 */
#include "ColoringScene/Palettes/AnimatedLayoutElement.h"

namespace UI::ColoringScene {

using namespace Platform;

void AnimatedLayoutElement::OnCreate() {
    layoutElement = Owner().Require<LayoutElement>();
    // The larger of the two, so that a cell which sets just one of them still has a height to
    // return to.
    initialHeight = std::max(layoutElement->MinHeight(), layoutElement->PreferredHeight());
}

void AnimatedLayoutElement::Show() {
    StopAllRoutines();
    SetHeight(initialHeight);
    VisibilityAnimationCompleted.Raise(true);
}

void AnimatedLayoutElement::Hide(bool animated) {
    StopAllRoutines();
    if (animated) {
        StartRoutine(Collapse());
        return;
    }
    SetHeight(0);
    VisibilityAnimationCompleted.Raise(false);
}

Routine AnimatedLayoutElement::Collapse() {
    constexpr int STEPS = 10;

    // A height of 100 goes to 90 at once and reaches 0 in the tenth step.
    for (int stepsLeft = STEPS - 1; stepsLeft >= 0; --stepsLeft) {
        SetHeight(initialHeight * float(stepsLeft) / STEPS);
        co_await EndOfFrame();
    }
    VisibilityAnimationCompleted.Raise(false);
}

void AnimatedLayoutElement::SetHeight(float height) {
    layoutElement->SetMinHeight(height);
    layoutElement->SetPreferredHeight(height);
}

} // namespace UI::ColoringScene
