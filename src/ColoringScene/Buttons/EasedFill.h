#pragma once

#include "Platform/Toolkit/Drawing/ImageBox.h"

namespace UI::ColoringScene {

/// Brings a filled image to a target within half a second.
class EasedFill {
public:
    [[nodiscard]] float Target() const { return target; }
    /// The target that it has already does not start the easing over.
    void SetTarget(float value);

    /// Call it once a frame.
    void Advance(Platform::ImageBox& image);

private:
    float target = 0;
    float animationProgress = 0;
};

} // namespace UI::ColoringScene
