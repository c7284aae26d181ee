#pragma once

#include "Platform/Toolkit/PaintState.h"
#include "Platform/Toolkit/Pointer/PointerEvent.h"

namespace Platform {

class Graphic;

/// The colors by which a control is multiplied in each of its states.
struct ControlTints {
    /// For a control that should not show its state, such as the backdrop of a popup.
    static ControlTints Unchanging() { return {Color::White(), Color::White(), Color::White(), Color::White()}; }

    /// Unlike the others, which tint all that is in the control, this reaches only its `tintTarget`.
    Color normal = Color::White();
    Color hovered{0.96f, 0.96f, 0.97f};
    Color pressed{0.84f, 0.83f, 0.88f};
    Color disabled{1, 1, 1, 0.4f};
};

/// Base of what the player operates by clicking. It shows that it is hovered, pressed or disabled.
class Control : public PaintModifier, public PressHandler, public HoverHandler, public ClickHandler {
public:
    [[nodiscard]] bool Interactable() const { return interactable; }
    void SetInteractable(bool value);
    /// Whether it is enabled and interactable, and no canvas group forbids it.
    [[nodiscard]] bool Responds() const;

    [[nodiscard]] const ControlTints& Tints() const { return tints; }
    void SetTints(const ControlTints& value);
    void SetNormalTint(Color value);
    /// The graphic that takes the normal tint as its color; none by default.
    void SetTintTarget(Handle<Graphic> graphic);

    void Modify(PaintState& state) const override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;

protected:
    void OnDisable() override;

private:
    void SetState(bool& flag, bool value);

    ControlTints tints;
    Handle<Graphic> tintTarget;
    bool interactable = true;
    bool hovered = false;
    bool pressed = false;
};

} // namespace Platform
