#pragma once

#include "Platform/Toolkit/Layout/LayoutElement.h"
#include "SharedUI/UIEvents.h"

namespace UI::ColoringScene {

/// Collapses a cell of a column to no height, and restores the height that it was created with.
class AnimatedLayoutElement : public Platform::Component {
public:
    using Requires = Platform::Components<Platform::LayoutElement>;

    /// With whether it is visible now.
    UIEventStateToggled VisibilityAnimationCompleted;

    void Show();
    /// The animation takes ten frames.
    void Hide(bool animated = false);

private:
    void OnCreate() override;
    Platform::Routine Collapse();
    void SetHeight(float height);

    Platform::Handle<Platform::LayoutElement> layoutElement;
    float initialHeight = 0;
};

} // namespace UI::ColoringScene
