/*
 * Holds sizes set by hand and marks the layout only when a value really changes.
 */
#include "Platform/Toolkit/Layout/LayoutElement.h"

namespace Platform {

void LayoutElement::SetSizes(Axis axis, LayoutSizes value) {
    if (std::exchange(axis == Axis::Horizontal ? width : height, value) != value)
        Layout::Mark(Owner());
}

void LayoutElement::SetIgnoresLayout(bool value) {
    // The parent is marked, not this node: a node that ignores layout has no placing group, so a
    // mark on it would not reach the group.
    if (std::exchange(ignoresLayout, value) != value)
        Layout::Mark(*Owner().Parent());
}

void LayoutElement::SetFollowsBox(bool value) {
    if (std::exchange(followsBox, value) != value)
        Layout::Mark(Owner());
}

LayoutSizes LayoutElement::Sizes(Axis axis) const {
    // Following the box overrides the stored sizes without erasing them.
    if (!followsBox)
        return axis == Axis::Horizontal ? width : height;
    const float length = Along(OwnBox().Size(), axis);
    return {length, length, 0};
}

void LayoutElement::Set(float& field, float value) {
    if (std::exchange(field, value) != value)
        Layout::Mark(Owner());
}

} // namespace Platform
