#pragma once

#include "Platform/Toolkit/Box.h"
#include "Platform/Toolkit/Layout/Layout.h"

namespace Platform {

enum class FitMode { Unconstrained, MinSize, PreferredSize };

/// Sizes its box to what the node asks for, as the content of a scroll view needs.
class SizeFitter final : public BoxComponent, public LayoutFitter {
public:
    void SetMode(Axis axis, FitMode mode);
    void Fit(Axis axis) override;

private:
    void OnEnable() override { Layout::Mark(Owner()); }

    std::array<FitMode, 2> modes{};
};

enum class AspectMode { WidthControlsHeight, HeightControlsWidth, FitInParent, CoverParent };

/// Keeps its box at a ratio of width to height. In a group, use the first mode: widths are settled before heights.
class AspectFitter final : public BoxComponent, public LayoutFitter, public LayoutSource {
public:
    void SetMode(AspectMode value);
    [[nodiscard]] float Ratio() const { return ratio; }
    void SetRatio(float value);

    void Fit(Axis axis) override;
    [[nodiscard]] LayoutSizes Sizes(Axis axis) const override;

private:
    void OnEnable() override { Layout::Mark(Owner()); }

    AspectMode mode = AspectMode::WidthControlsHeight;
    float ratio = 1;
};

} // namespace Platform
