/*
 * Opacity and hits travel down in the paint state and need a repaint when they change;
 * interactability is looked up through the ancestors when asked, so it needs none.
 */
#include "Platform/Toolkit/CanvasGroup.h"

namespace Platform {

bool CanvasGroup::AllowInteraction(const Node& node) {
    const CanvasGroup* group = node.Get<CanvasGroup>();
    if (group && group->Enabled() && !group->interactable)
        return false;
    return !node.Parent() || AllowInteraction(*node.Parent());
}

void CanvasGroup::SetAlpha(float value) {
    value = Clamp01(value);
    if (std::exchange(alpha, value) != value)
        Repaint();
}

void CanvasGroup::SetTakesHits(bool value) {
    if (std::exchange(takesHits, value) != value)
        Repaint();
}

void CanvasGroup::SetShown(bool shown) {
    SetAlpha(shown ? 1 : 0);
    SetInteractable(shown);
    SetTakesHits(shown);
}

void CanvasGroup::Modify(PaintState& state) const {
    if (!Enabled())
        return;
    // An inner group can only reduce what it inherits: 0.5 inside 0.5 leaves 0.25.
    state.tint.a *= alpha;
    state.takesHits = state.takesHits && takesHits;
}

} // namespace Platform
