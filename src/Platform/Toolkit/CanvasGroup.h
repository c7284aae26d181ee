#pragma once

#include "Platform/Toolkit/PaintState.h"

namespace Platform {

/// Fades a subtree and gates its input. Nested groups multiply.
class CanvasGroup final : public PaintModifier {
public:
    /// Whether every group on the node and above it is interactable.
    static bool AllowInteraction(const Node& node);

    [[nodiscard]] float Alpha() const { return alpha; }
    void SetAlpha(float value);
    /// If not, its buttons and other controls do not respond, though they are still hit.
    [[nodiscard]] bool Interactable() const { return interactable; }
    void SetInteractable(bool value) { interactable = value; }
    /// If not, pointers pass through it. Opacity alone lets none through.
    [[nodiscard]] bool TakesHits() const { return takesHits; }
    void SetTakesHits(bool value);

    /// Sets all three: opaque, interactable and hit, or none of these.
    void SetShown(bool shown);

    void Modify(PaintState& state) const override;

private:
    float alpha = 1;
    bool interactable = true;
    bool takesHits = true;
};

} // namespace Platform
