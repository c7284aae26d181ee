#pragma once

#include "Platform/Toolkit/Layout/LayoutGroup.h"

namespace Platform {

/// A row or a column. Along it, cells get their preferred sizes, shrink toward their minimum if room is short, and
/// share spare room by their flexible sizes. Across it, a cell fills the group if it is flexible or prefers no size.
class LinearLayout : public LayoutGroup {
public:
    explicit LinearLayout(Axis direction = Axis::Horizontal) : direction(direction) {}

    [[nodiscard]] Axis Direction() const { return direction; }
    [[nodiscard]] float Spacing() const { return spacing; }
    void SetSpacing(float value) { SetAndMark(spacing, value); }
    /// Across the group, also the cells with a preferred size fill it, unless their flexible size is 0.
    void SetStretchesCells(bool value) { SetAndMark(stretchesCells, value); }

    LayoutSizes Measure(Axis axis) override;
    void Arrange(Axis axis) override;
    [[nodiscard]] bool ReadsCellSizes() const override { return true; }

private:
    [[nodiscard]] float TotalSpacing() const;
    void ArrangeAlong();
    void ArrangeAcross();

    Axis direction;
    float spacing = 0;
    bool stretchesCells = false;
};

} // namespace Platform
