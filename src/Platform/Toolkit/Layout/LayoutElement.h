#pragma once

#include "Platform/Toolkit/Box.h"
#include "Platform/Toolkit/Layout/Layout.h"

namespace Platform {

/// Sets by hand what a node asks of the group that it is in. -1 leaves a size unset.
class LayoutElement final : public BoxComponent, public LayoutSource {
public:
    [[nodiscard]] float MinWidth() const { return width.min; }
    [[nodiscard]] float MinHeight() const { return height.min; }
    [[nodiscard]] float PreferredWidth() const { return width.preferred; }
    [[nodiscard]] float PreferredHeight() const { return height.preferred; }
    [[nodiscard]] float FlexibleWidth() const { return width.flexible; }
    [[nodiscard]] float FlexibleHeight() const { return height.flexible; }
    void SetMinWidth(float value) { Set(width.min, value); }
    void SetMinHeight(float value) { Set(height.min, value); }
    void SetPreferredWidth(float value) { Set(width.preferred, value); }
    void SetPreferredHeight(float value) { Set(height.preferred, value); }
    void SetFlexibleWidth(float value) { Set(width.flexible, value); }
    void SetFlexibleHeight(float value) { Set(height.flexible, value); }
    void SetSizes(Axis axis, LayoutSizes value);

    /// The group leaves the node out, so its anchors place it.
    [[nodiscard]] bool IgnoresLayout() const { return ignoresLayout; }
    void SetIgnoresLayout(bool value);
    /// It asks for exactly the size that its box has, so code may resize the box and the group makes room.
    [[nodiscard]] bool FollowsBox() const { return followsBox; }
    void SetFollowsBox(bool value);

    [[nodiscard]] LayoutSizes Sizes(Axis axis) const override;

private:
    void OnEnable() override { Layout::Mark(Owner()); }
    void OnDisable() override { Layout::Mark(Owner()); }
    void Set(float& field, float value);

    LayoutSizes width;
    LayoutSizes height;
    bool ignoresLayout = false;
    bool followsBox = false;
};

} // namespace Platform
