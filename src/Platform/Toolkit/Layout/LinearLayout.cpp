/*
 * Measures and places cells in a line, by one set of rules along its direction and another across
 * it. Measure() sums the cells' needs along the line and takes the largest across it. Arrange()
 * then divides the size that the group's own box has by that time, one axis per call, so the box
 * must be sized on that axis first.
 */
#include "Platform/Toolkit/Layout/LinearLayout.h"

namespace Platform {

namespace {

/// With 0 for whatever is unset.
LayoutSizes NeedsOf(const Box& cell, Axis axis) {
    const LayoutSizes sizes = Layout::SizesOf(cell.Owner(), axis);
    return {std::max(sizes.min, 0.0f), std::max(sizes.preferred, 0.0f), std::max(sizes.flexible, 0.0f)};
}

} // namespace

LayoutSizes LinearLayout::Measure(Axis axis) {
    const bool along = axis == direction;
    float min = 0, preferred = 0;
    for (const Handle<Box>& cell : Cells()) {
        const LayoutSizes needs = NeedsOf(*cell, axis);
        min = along ? min + needs.min : std::max(min, needs.min);
        preferred = along ? preferred + needs.preferred : std::max(preferred, needs.preferred);
    }
    const float fixed = Padding().Sum(axis) + (along ? TotalSpacing() : 0);
    return {min + fixed, preferred + fixed};
}

void LinearLayout::Arrange(Axis axis) {
    if (axis == direction)
        ArrangeAlong();
    else
        ArrangeAcross();
}

float LinearLayout::TotalSpacing() const {
    // The count is made signed before the subtraction, so an empty group gets -1, raised to 0, and
    // not a huge unsigned number.
    return spacing * float(std::max(int(Cells().size()) - 1, 0));
}

void LinearLayout::ArrangeAlong() {
    std::vector<LayoutSizes> needs;
    LayoutSizes total{0, 0, 0};
    for (const Handle<Box>& cell : Cells()) {
        const auto [min, preferred, flexible] = needs.emplace_back(NeedsOf(*cell, direction));
        total = {total.min + min, total.preferred + preferred, total.flexible + flexible};
    }

    const float room = Along(OwnBox().Size(), direction) - Padding().Sum(direction) - TotalSpacing();
    const float spare = std::max(room - total.preferred, 0.0f);
    // With minimums of 100 in total, preferred sizes of 200 and a room of 150 this is 0.5: each
    // cell stops halfway between its two sizes.
    const float towardPreferred = spare > 0 ? 1 : InverseLerp(total.min, total.preferred, room);
    const float perShare = total.flexible > 0 ? spare / total.flexible : 0;

    float distance = Padding().Leading(direction) + (total.flexible > 0 ? 0 : spare * AlignmentFraction(direction));
    for (std::size_t i = 0; i < needs.size(); ++i) {
        const float length = Lerp(needs[i].min, needs[i].preferred, towardPreferred) + needs[i].flexible * perShare;
        Cells()[i]->Place(direction, distance, length);
        distance += length + spacing;
    }
}

void LinearLayout::ArrangeAcross() {
    const Axis axis = Across(direction);
    const float room = Along(OwnBox().Size(), axis) - Padding().Sum(axis);
    for (const Handle<Box>& cell : Cells()) {
        // Not NeedsOf(), which would turn a negative, unset size into 0: here an unset flexible
        // size lets stretchesCells fill the group, while a 0 forbids it.
        const LayoutSizes asked = Layout::SizesOf(cell->Owner(), axis);
        const bool fills = asked.flexible > 0 || asked.preferred < 0 || (stretchesCells && asked.flexible < 0);
        // The minimum wins over the room: a cell that prefers 120 and needs 100 gets 100 in a room
        // of 80.
        const float length = std::max({fills ? room : std::min(asked.preferred, room), asked.min, 0.0f});
        cell->Place(axis, StartOffset(axis, length), length);
    }
}

} // namespace Platform
