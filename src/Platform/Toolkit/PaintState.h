#pragma once

#include "Platform/Runtime/Color.h"
#include "Platform/Toolkit/Box.h"

namespace Platform {

/// What a node inherits from the nodes above it when it is drawn and hit.
struct PaintState {
    /// What holds for the node's own graphic.
    static PaintState Of(const Node& node);
    /// After the node's modifiers.
    [[nodiscard]] PaintState Within(const Node& node) const;
    [[nodiscard]] bool Visible() const { return shown && tint.a > 0 && !clip.Empty(); }

    Rect clip; ///< In pixels.
    Color tint = Color::White();
    int sortOrder = 0;
    bool shown = true;
    bool takesHits = true;
};

/// A component that changes how its node and all below it are drawn and hit.
class PaintModifier : public BoxComponent {
public:
    /// Also called while the component is disabled.
    virtual void Modify(PaintState& state) const = 0;

protected:
    void OnEnable() override { Repaint(); }
    void OnDisable() override { Repaint(); }
};

} // namespace Platform
