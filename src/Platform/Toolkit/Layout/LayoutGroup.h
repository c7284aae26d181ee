#pragma once

#include "Platform/Toolkit/Box.h"
#include "Platform/Toolkit/Layout/Layout.h"

#include <vector>

namespace Platform {

/// Places the children of its node. Adding, removing, reordering or switching a child marks it; placing one does not.
/// A disabled group leaves them where they are. A subclass that overrides OnEnable() or OnDisable() calls the base.
class LayoutGroup : public BoxComponent, public LayoutSource {
public:
    [[nodiscard]] const Insets& Padding() const { return padding; }
    void SetPadding(const Insets& value) { SetAndMark(padding, value); }
    [[nodiscard]] Alignment ChildAlignment() const { return childAlignment; }
    void SetChildAlignment(Alignment value) { SetAndMark(childAlignment, value); }

    /// The active children that take part, in sibling order, as last collected.
    [[nodiscard]] const std::vector<Handle<Box>>& Cells() const { return cells; }
    /// The layout does this just before the horizontal size pass.
    void CollectCells();

    /// A size pass; the children have had theirs.
    virtual LayoutSizes Measure(Axis axis) = 0;
    /// A layout pass; the group's own box has its size along that axis.
    virtual void Arrange(Axis axis) = 0;
    /// Whether a change in what a child asks for calls for a rebuild. In a grid it does not.
    [[nodiscard]] virtual bool ReadsCellSizes() const { return false; }

    /// For the layout: runs a size pass and keeps the result for Sizes().
    void RunSizePass(Axis axis);
    [[nodiscard]] LayoutSizes Sizes(Axis axis) const final { return measured[int(axis)]; }

protected:
    /// Where a block of that length begins, from the left or the top, given the padding and the alignment.
    [[nodiscard]] float StartOffset(Axis axis, float length) const;
    /// The alignment as 0 at the left or the top, 0.5, or 1.
    [[nodiscard]] float AlignmentFraction(Axis axis) const;

    void MarkLayout() { Layout::Mark(Owner()); }

    template <class T>
    void SetAndMark(T& field, const std::type_identity_t<T>& value) {
        if (field == value)
            return;
        field = value;
        MarkLayout();
    }

    void OnEnable() override { MarkLayout(); }
    void OnDisable() override { MarkLayout(); }

private:
    Insets padding;
    Alignment childAlignment = Alignment::TopLeft;
    std::vector<Handle<Box>> cells;
    std::array<LayoutSizes, 2> measured;
};

} // namespace Platform
