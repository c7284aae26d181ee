/*
 * Keeps the interactable, hovered and pressed flags of a control and turns them into a tint.
 * Handlers and setters change them through SetState(), which repaints only on a change, and
 * Modify() reads them to tint the paint state it is given.
 */
#include "Platform/Toolkit/Controls/Control.h"

#include "Platform/Toolkit/CanvasGroup.h"
#include "Platform/Toolkit/Drawing/Graphic.h"

namespace Platform {

void Control::SetInteractable(bool value) {
    SetState(interactable, value);
}

bool Control::Responds() const {
    return ActiveAndEnabled() && interactable && CanvasGroup::AllowInteraction(Owner());
}

void Control::SetTints(const ControlTints& value) {
    tints = value;
    SetNormalTint(value.normal);
    Repaint();
}

void Control::SetNormalTint(Color value) {
    tints.normal = value;
    if (tintTarget)
        tintTarget->SetColor(value);
}

void Control::SetTintTarget(Handle<Graphic> graphic) {
    tintTarget = graphic;
    SetNormalTint(tints.normal);
}

// Disabled wins over hovered, and pressed shows only while hovered. A press that slides off the
// control loses its tint, and regains it if the pointer returns before the release.
void Control::Modify(PaintState& state) const {
    if (!interactable)
        state.tint = state.tint * tints.disabled;
    else if (hovered)
        state.tint = state.tint * (pressed ? tints.pressed : tints.hovered);
}

void Control::OnPointerDown(const PointerEvent& event) {
    if (event.button == MouseButton::Left && Responds()) {
        // The enter event is missed by a control that was enabled under the pointer.
        SetState(hovered, true);
        SetState(pressed, true);
    }
}

// Does not ask Responds(), so that a control made uninteractable during a press does not stay
// pressed.
void Control::OnPointerUp(const PointerEvent& event) {
    if (event.button == MouseButton::Left)
        SetState(pressed, false);
}

void Control::OnPointerEnter(const PointerEvent&) {
    SetState(hovered, CanvasGroup::AllowInteraction(Owner()));
}

void Control::OnPointerExit(const PointerEvent&) {
    SetState(hovered, false);
}

void Control::OnDisable() {
    // Otherwise a control disabled during a press would still look pressed when enabled again.
    hovered = pressed = false;
    PaintModifier::OnDisable();
}

void Control::SetState(bool& flag, bool value) {
    if (std::exchange(flag, value) != value)
        Repaint();
}

} // namespace Platform
