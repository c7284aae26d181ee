/*
 * The shared part of groups: it picks the children to place, stores each size pass for later
 * queries, and turns padding and alignment into a starting offset.
 */
#include "Platform/Toolkit/Layout/LayoutGroup.h"

#include "Platform/Toolkit/Layout/LayoutElement.h"

namespace Platform {

void LayoutGroup::CollectCells() {
    cells.clear();
    for (const Node& child : Owner().Children()) {
        Box* box = child.ActiveSelf() ? child.Get<Box>() : nullptr;
        const LayoutElement* element = box ? child.Get<LayoutElement>() : nullptr;
        if (box && !(element && element->Enabled() && element->IgnoresLayout()))
            cells.emplace_back(box);
    }
}

void LayoutGroup::RunSizePass(Axis axis) {
    measured[int(axis)] = Measure(axis);
}

float LayoutGroup::StartOffset(Axis axis, float length) const {
    // In a box of 300 with padding 10 on both sides, a block of 200 leaves 80 spare; centred, it
    // begins at 10 + 40 = 50.
    const float spare = Along(OwnBox().Size(), axis) - padding.Sum(axis) - length;
    return padding.Leading(axis) + spare * AlignmentFraction(axis);
}

float LayoutGroup::AlignmentFraction(Axis axis) const {
    const Vec2 point = UnitPoint(childAlignment);
    return axis == Axis::Horizontal ? point.x : 1 - point.y;
}

} // namespace Platform
