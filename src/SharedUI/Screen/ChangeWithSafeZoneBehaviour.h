#pragma once

#include "Platform/Toolkit/Box.h"

namespace UI {

/// Keeps an element clear of notches and system bars, from its second frame on.
class ChangeWithSafeZoneBehaviour : public Platform::BoxComponent {
public:
    enum class ChangeStrategy {
        SlideDown,
        ChangeLayoutGroupPadding,        ///< Needs a layout group on the node.
        ChangeLayoutElementHeight,       ///< These two make the node's layout element as high as the top inset,
        ChangeLayoutElementHeightBottom, ///< or the bottom one.
    };

    explicit ChangeWithSafeZoneBehaviour(ChangeStrategy effect = ChangeStrategy::SlideDown) : Effect(effect) {}

    ChangeStrategy Effect;

private:
    void OnEnable() override;
    void OnUpdate() override;
    Platform::Routine CaptureDefaults();
    /// What the safe area leaves out, in the units of the canvas.
    [[nodiscard]] Platform::Insets UnsafeMargins() const;
    void Apply(const Platform::Insets& unsafe);

    Platform::Rect lastSafeArea;
    float defaultPosition = 0;
    Platform::Insets defaultPadding;
    bool defaultPositionCached = false;
};

} // namespace UI
