#pragma once

#include "Platform/Toolkit/Layout/LayoutElement.h"

namespace UI::Components {

/// Takes its node's minimum width down to nothing, for good.
class ShrinkableLayoutElement : public Platform::Component {
public:
    using Requires = Platform::Components<Platform::LayoutElement>;

    float AnimationLength = 0.25f;

    void Animate(bool animated);

private:
    void OnCreate() override;
    Platform::Routine Shrink();

    Platform::Handle<Platform::LayoutElement> layoutElement;
    float animationProgress = 0;
    float width = 0;
};

} // namespace UI::Components
