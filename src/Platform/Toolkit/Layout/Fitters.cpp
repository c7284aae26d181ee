/*
 * Two components that size their own box during a layout pass: one from the sizes its node asks
 * for, the other from a fixed ratio. Their setters only mark the node, and the box changes when
 * the layout calls Fit.
 */
#include "Platform/Toolkit/Layout/Fitters.h"

namespace Platform {

void SizeFitter::SetMode(Axis axis, FitMode mode) {
    modes[int(axis)] = mode;
    Layout::Mark(Owner());
}

void SizeFitter::Fit(Axis axis) {
    const FitMode mode = modes[int(axis)];
    if (mode == FitMode::Unconstrained)
        return;
    const LayoutSizes sizes = Layout::SizesOf(Owner(), axis);
    // An unset size leaves the box as it is.
    if (const float length = mode == FitMode::MinSize ? sizes.min : sizes.preferred; length != LayoutSizes::UNSET)
        OwnBox().SetSize(axis, std::max(length, 0.0f));
}

void AspectFitter::SetMode(AspectMode value) {
    mode = value;
    Layout::Mark(Owner());
}

void AspectFitter::SetRatio(float value) {
    // The lower bound keeps the ratio above zero, as Fit and Sizes divide by it.
    value = Clamp(value, 0.001f, 1000);
    if (std::exchange(ratio, value) != value)
        Layout::Mark(Owner());
}

void AspectFitter::Fit(Axis) {
    Box& box = OwnBox();
    if (mode == AspectMode::WidthControlsHeight) {
        box.SetSize(Axis::Vertical, box.Width() / ratio);
    } else if (mode == AspectMode::HeightControlsWidth) {
        box.SetSize(Axis::Horizontal, box.Height() * ratio);
    } else if (const Box* parent = Owner().Parent()->Get<Box>()) {
        // In a parent of 200 by 100 with ratio 1, the candidates are 200 and 100. FitInParent
        // takes 100 by 100, CoverParent 200 by 200.
        const float byWidth = parent->Width(), byHeight = parent->Height() * ratio;
        const float width = mode == AspectMode::FitInParent ? std::min(byWidth, byHeight) : std::max(byWidth, byHeight);
        // Anchored to all of the parent, it is resized, and so fitted again, whenever the parent is.
        box.SetAnchors({0, 0}, {1, 1});
        box.SetAnchoredPosition({});
        box.SetSize({width, width / ratio});
    }
}

// Reports the derived length as minimum and preferred, so that a surrounding group can make room
// for it.
LayoutSizes AspectFitter::Sizes(Axis axis) const {
    if (mode == AspectMode::WidthControlsHeight && axis == Axis::Vertical)
        return {OwnBox().Width() / ratio, OwnBox().Width() / ratio};
    if (mode == AspectMode::HeightControlsWidth && axis == Axis::Horizontal)
        return {OwnBox().Height() * ratio, OwnBox().Height() * ratio};
    return {};
}

} // namespace Platform
